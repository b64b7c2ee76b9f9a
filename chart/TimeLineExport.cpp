#include "TimeLineExport.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <vector>

namespace {

TimeLineExportResult failed(TimeLineExportError error, const QString& path = {}) {
    TimeLineExportResult r;
    r.error = error;
    r.failedPath = path;
    return r;
}

int pageCount(int rows, int perPage) { return std::max(1, (rows + perPage - 1) / perPage); }

TimeLineExportResult exportSvg(const QString& path, const TimeLinePages& pages) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(TimeLineExportError::NotWritten, path);
    const QSize whole(pages.width, pages.fixedHeight + std::max(0, pages.rows) * pages.rowHeight);
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(whole);
    svg.setViewBox(QRect(QPoint(0, 0), whole));
    svg.setTitle(pages.title);
    QPainter painter;
    if (!painter.begin(&svg))
        return failed(TimeLineExportError::PainterNotActive);
    pages.paint(painter, whole, 0, pages.rows, 0, 1);
    if (!painter.end() || !file.commit())
        return failed(TimeLineExportError::NotWritten, path);
    TimeLineExportResult r;
    r.written << path;
    return r;
}

TimeLineExportResult exportPdf(const QString& path, const TimeLinePages& pages) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(TimeLineExportError::NotWritten, path);
    {
        QPdfWriter pdf(&file);
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setTitle(pages.title);
        QPainter painter;
        if (!painter.begin(&pdf))
            return failed(TimeLineExportError::PainterNotActive);
        // The page is as wide as `pdfWidth` units, so a page holds about as much as a wide window.
        const double scale = static_cast<double>(painter.viewport().width()) / std::max(1, pages.pdfWidth);
        painter.scale(scale, scale);
        const QSize page(pages.pdfWidth, static_cast<int>(painter.viewport().height() / scale));
        const int perPage = timeLineRowsPerPage(pages, page.height());
        const int count = pageCount(pages.rows, perPage);
        for (int p = 0; p < count; ++p) {
            if (p > 0 && !pdf.newPage())
                return failed(TimeLineExportError::NotWritten, path);
            const int first = p * perPage;
            pages.paint(painter, page, first, std::min(perPage, pages.rows - first), p, count);
        }
        if (!painter.end())
            return failed(TimeLineExportError::NotWritten, path);
    }
    if (!file.commit())
        return failed(TimeLineExportError::NotWritten, path);
    TimeLineExportResult r;
    r.written << path;
    return r;
}

}  // namespace

int timeLineRowsPerPage(const TimeLinePages& pages, int height) {
    return std::max(1, (height - pages.fixedHeight) / std::max(1, pages.rowHeight));
}

QStringList numberedImagePaths(const QString& path, int count) {
    if (count <= 1)
        return {path};
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    // The name up to its last suffix: "Anna transits.png" -> "Anna transits".
    const QString stem = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
    const int digits = static_cast<int>(QString::number(count).size());
    QStringList paths;
    for (int i = 1; i <= count; ++i)
        paths << stem + QLatin1Char('-') + QStringLiteral("%1").arg(i, digits, 10, QLatin1Char('0')) +
                     (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    return paths;
}

TimeLineExportResult TimeLineExporter::exportTo(const QString& path, const TimeLinePages& pages) const {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        return exportSvg(path, pages);
    if (suffix == QLatin1String("pdf"))
        return exportPdf(path, pages);
    return exportPng(path, pages);
}

TimeLineExportResult TimeLineExporter::exportPng(const QString& path, const TimeLinePages& pages) const {
    const qint64 width = std::max(1, pages.width);
    const int tallest = static_cast<int>(std::min<qint64>(maxImagePixels / width, 1 << 30));
    const int perPage = timeLineRowsPerPage(pages, tallest);
    const int count = pageCount(pages.rows, perPage);

    // Every picture is made and encoded before a file is touched: a picture that cannot be made
    // leaves the folder as it was.
    std::vector<QByteArray> encoded;
    for (int p = 0; p < count; ++p) {
        const int first = p * perPage;
        const int rows = std::max(0, std::min(perPage, pages.rows - first));
        const QSize size(pages.width, pages.fixedHeight + rows * pages.rowHeight);
        QImage image = size.isEmpty() ? QImage() : newImage(size);
        if (image.isNull())
            return failed(TimeLineExportError::ImageNotMade);
        {
            QPainter painter;
            if (!painter.begin(&image))
                return failed(TimeLineExportError::PainterNotActive);
            pages.paint(painter, size, first, rows, p, count);
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") || bytes.isEmpty())
            return failed(TimeLineExportError::NotEncoded);
        encoded.push_back(std::move(bytes));
    }

    const QStringList paths = numberedImagePaths(path, count);
    TimeLineExportResult r;
    for (int p = 0; p < count; ++p) {
        QSaveFile file(paths[p]);
        const QByteArray& bytes = encoded[static_cast<std::size_t>(p)];
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            // Part of a time line is no export: the pictures written so far go again.
            for (const QString& written : r.written)
                QFile::remove(written);
            return failed(TimeLineExportError::NotWritten, paths[p]);
        }
        r.written << paths[p];
    }
    return r;
}
