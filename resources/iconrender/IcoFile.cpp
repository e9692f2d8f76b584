/*
 * Builds an icon file in memory: a header, a directory entry for each image, then the PNG data in
 * the same order.
 */
#include "resources/iconrender/IcoFile.h"

#include <QBuffer>
#include <QDataStream>

namespace iconrender {

namespace {

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The directory stores a side of 256 as 0: the field is one byte.
quint8 sideByte(int side) {
    return static_cast<quint8>(side == 256 ? 0 : side);
}

} // namespace

QByteArray icoFile(const QList<QImage>& images) {
    constexpr quint32 headerSize = 6;
    constexpr quint32 entrySize = 16;

    // All images are encoded first, since the directory states each one's length and offset before
    // any data is written.
    QList<QByteArray> pngs;
    for (const QImage& image : images)
        pngs.append(pngBytes(image));

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    // QDataStream is big-endian unless told otherwise.
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size()); // reserved, type 1 = icon, count

    // With two images the data starts at 6 + 16 * 2 = 38; if the first takes 500 bytes, the second
    // starts at 538.
    quint32 offset = headerSize + entrySize * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const QSize size = images[i].size();
        out << sideByte(size.width()) << sideByte(size.height());
        out << quint8(0) << quint8(0);    // no palette, reserved
        out << quint16(1) << quint16(32); // colour planes, bits per pixel
        out << quint32(pngs[i].size()) << offset;
        offset += quint32(pngs[i].size());
    }
    // Written raw, because the stream operator would put a length before each array.
    for (const QByteArray& png : pngs)
        out.writeRawData(png.constData(), int(png.size()));
    return file;
}

} // namespace iconrender
