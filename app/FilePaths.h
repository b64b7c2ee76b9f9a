#pragma once
// Paths at the Qt boundary. The program keeps paths as the file system's own bytes, the last
// used folder included (in the options record and the settings file); they are never texts in
// Windows-1250, so a folder with accented letters is turned into a QString the same way
// everywhere and comes back as the same folder.
#include <QString>
#include <string>
#include <string_view>

#include "Options.h"

QString qtPath(std::string_view path);
std::string nativePath(const QString& path);

// The last used folder; the home folder when none is set.
QString lastFolder(const TOptions& options);
// `fileName` inside the last used folder: what the save dialogs propose.
QString inLastFolder(const TOptions& options, const QString& fileName);
// Makes `folder` the last used folder. A path too long for the record is not remembered
// (false) rather than cut to name some other folder.
bool rememberLastFolder(TOptions& options, const QString& folder);
