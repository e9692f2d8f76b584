#include "platform/qt/EmbeddedFace.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

namespace platform {

QString embeddedFamily() {
    static const QString family = [] {
        // Stored uncompressed, so the font database reads the face where the program's image
        // holds it instead of copying it.
        const QResource face(QStringLiteral(":/fonts/VelkCalcSans.ttf"));
        const int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char*>(face.data()), static_cast<qsizetype>(face.size())));
        return QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    return family;
}

} // namespace platform
