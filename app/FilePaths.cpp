#include "FilePaths.h"

#include <QDir>
#include <QFile>

#include "FixedText.h"
#include "JoinPath.h"
#include "SettingsFile.h"

QString qtPath(std::string_view path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string nativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString lastFolder(const TOptions& options) {
    const std::string_view folder = fixedText(options.last_directory);
    return folder.empty() ? QDir::homePath() : qtPath(folder);
}

QString inLastFolder(const TOptions& options, const QString& fileName) {
    return qtPath(JoinPath(nativePath(lastFolder(options)), nativePath(fileName)));
}

bool rememberLastFolder(TOptions& options, const QString& folder) {
    return SetLastDirectory(options, nativePath(folder));
}
