#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include "platform/qt/Icons.h"

// The program shows the build's drawings of its SVG icons; at every size it offers they must be
// what Qt's SVG icon engine would draw, pixel for pixel.
class IconsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawnAsTheSvg_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("side");
        QTest::newRow("app 16") << "app" << 16;
        QTest::newRow("app 32") << "app" << 32;
        QTest::newRow("app 64") << "app" << 64;
        QTest::newRow("app 128") << "app" << 128;
        QTest::newRow("close 32") << "close" << 32;
        QTest::newRow("close 64") << "close" << 64;
        QTest::newRow("calculate 32") << "calculate" << 32;
        QTest::newRow("calculate 64") << "calculate" << 64;
    }

    void drawnAsTheSvg() {
        QFETCH(QString, name);
        QFETCH(int, side);
        QSvgRenderer renderer(QStringLiteral(VELKCALC_ICON_SOURCES "/%1.svg").arg(name));
        QVERIFY(renderer.isValid());
        QImage expected(side, side, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        renderer.render(&painter);
        painter.end();

        const QIcon icon = platform::loadIcon(name.toUtf8().constData());
        QVERIFY(icon.availableSizes().contains(QSize(side, side)));
        const QImage shown = icon.pixmap(side).toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    }

    // A window offers the desktop these sizes of a scalable icon, smallest first.
    void applicationIconHasTheWindowIconSizes() {
        const QList<QSize> sizes{{16, 16}, {32, 32}, {64, 64}, {128, 128}};
        QCOMPARE(platform::loadIcon("app").availableSizes(), sizes);
    }
};

QTEST_MAIN(IconsTest)
#include "tst_Icons.moc"
