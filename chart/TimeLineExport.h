#pragma once
// The time line into files, chosen by the suffix of the path: an SVG drawing, a PDF document of
// pages, or PNG pictures. One PNG picture holds at most MaxImagePixels: a time line taller than
// that is split by its lines into several pictures named after the chosen file, "name-1.png",
// "name-2.png" and so on, each with its heading, its axis and its page number, so that a long
// time line never asks for one picture of hundreds of megabytes.
//
// Every step is checked (the picture made, the painter begun, the picture encoded, the file
// written and committed). A failed export leaves nothing it wrote behind: the files go through
// QSaveFile, and the pictures written before a later one failed are removed.
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;

// At most 12 million pixels (48 MB) in one exported picture.
constexpr qint64 MaxImagePixels = 12'000'000;

// The pages of a time line as its owner draws them.
struct TimeLinePages {
    QString title;         // of the SVG and PDF documents
    int width = 0;         // of a picture and of the SVG drawing, logical units (pixels)
    int pdfWidth = 0;      // of a PDF page, logical units; its height follows the paper
    int rows = 0;          // lines of the time line
    int rowHeight = 1;
    int fixedHeight = 0;   // a page's height besides its lines: heading, axis, margins, page number
    // Paints page `page` of `pages` (from 0) in `size` units at the origin, with lines
    // first..first+count-1.
    std::function<void(QPainter& painter, QSize size, int first, int count, int page, int pages)> paint;
};

// Lines on one page of `height` units, at least one.
int timeLineRowsPerPage(const TimeLinePages& pages, int height);

enum class TimeLineExportError {
    None,
    ImageNotMade,      // the picture of a page could not be made (not enough memory)
    PainterNotActive,  // the painter could not begin on the picture, drawing or document
    NotEncoded,        // a picture could not be encoded as PNG
    NotWritten,        // a file could not be opened, written or committed (`failedPath`)
};

struct TimeLineExportResult {
    TimeLineExportError error = TimeLineExportError::None;
    QString failedPath;
    QStringList written;  // the files written, in page order; empty after a failure
    bool ok() const { return error == TimeLineExportError::None; }
};

// The files of `count` pictures exported to `path`: the path itself for one, else the path
// with "-1", "-2", ... before its suffix (padded with zeros to the width of `count`).
QStringList numberedImagePaths(const QString& path, int count);

class TimeLineExporter {
public:
    // Makes the picture of one page; a null image where it cannot be made.
    std::function<QImage(QSize)> newImage = [](QSize size) { return QImage(size, QImage::Format_RGB32); };
    qint64 maxImagePixels = MaxImagePixels;

    TimeLineExportResult exportTo(const QString& path, const TimeLinePages& pages) const;

private:
    TimeLineExportResult exportPng(const QString& path, const TimeLinePages& pages) const;
};
