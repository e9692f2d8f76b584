// Draws an SVG as a PNG of one size, as raw ARGB32 pixels of one size (for the program, which so
// decodes nothing to show its icons), or as a Windows icon file of several sizes, so that every
// raster form of an icon comes from its one vector source, drawn as the program would draw it.
#include "resources/iconrender/IcoFile.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

QImage render(QSvgRenderer& renderer, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, side, side));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fputs("usage: velkcalc_iconrender SOURCE.svg OUTPUT.png SIZE\n"
                   "       velkcalc_iconrender SOURCE.svg OUTPUT.argb32 SIZE\n"
                   "       velkcalc_iconrender SOURCE.svg OUTPUT.ico SIZE...\n",
                   stderr);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "velkcalc_iconrender: cannot read %s\n", argv[1]);
        return 1;
    }
    QList<QImage> images;
    for (int i = 3; i < argc; ++i) {
        const int side = std::atoi(argv[i]);
        if (side < 1 || side > 256) {
            std::fprintf(stderr, "velkcalc_iconrender: size %s is not 1 to 256\n", argv[i]);
            return 2;
        }
        images.append(render(renderer, side));
    }

    const QString output = QString::fromLocal8Bit(argv[2]);
    const bool ico = output.endsWith(QLatin1String(".ico"));
    const bool raw = output.endsWith(QLatin1String(".argb32"));
    if (!ico && images.size() != 1) {
        std::fputs("velkcalc_iconrender: a PNG or raw file holds one size\n", stderr);
        return 2;
    }
    const QImage& first = images.front();
    const bool written =
        ico   ? writeFile(output, iconrender::icoFile(images))
        : raw ? writeFile(output, QByteArray(reinterpret_cast<const char*>(first.constBits()),
                                             first.sizeInBytes()))
              : first.save(output, "PNG");
    if (!written) {
        std::fprintf(stderr, "velkcalc_iconrender: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
