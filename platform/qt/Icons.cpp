#include "platform/qt/Icons.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <vector>

namespace platform {

namespace {

// A square of raw ARGB32 pixels, as the build draws them.
QPixmap rawPixmap(const QString& path, int side) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pixels = file.readAll();
    if (pixels.size() != qsizetype(side) * side * 4)
        return {};
    return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels.constData()), side, side,
                                     QImage::Format_ARGB32));
}

} // namespace

Size standardIconSize() {
    return {32, 32};
}

Icon::Icon(IconId id) : m_data(std::make_shared<const IconData>(IconData{loadIcon(id)})) {}

QIcon loadIcon(const char* name) {
    // The build draws each icon as NAME-SIDE.argb32 at every size it is shown at.
    const QDir folder(QStringLiteral(":/icons"));
    const QString prefix = QString::fromUtf8(name) + QLatin1Char('-');
    const QString suffix = QStringLiteral(".argb32");
    std::vector<int> sides;
    // Matched by hand: a name filter would compile a regular expression.
    for (QDirIterator files(folder.path(), QDir::Files); files.hasNext();) {
        const QString file = files.nextFileInfo().fileName();
        if (file.startsWith(prefix) && file.endsWith(suffix))
            sides.push_back(file.sliced(prefix.size()).chopped(suffix.size()).toInt());
    }
    // Smallest first, the order in which a window offers its icon's sizes to the desktop.
    std::sort(sides.begin(), sides.end());
    QIcon icon;
    for (int side : sides)
        icon.addPixmap(rawPixmap(folder.filePath(prefix + QString::number(side) + suffix), side));
    return icon;
}

QIcon loadIcon(IconId id) {
    switch (id) {
    case IconId::Application:
        return loadIcon("app");
    case IconId::Close:
        return loadIcon("close");
    case IconId::Calculate:
        return loadIcon("calculate");
    }
    return {};
}

} // namespace platform
