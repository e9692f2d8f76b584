// What lies behind the program on a Wayland desktop, where no client may place or read the
// position of another: a maximised window of one colour that reports the presses it receives.
//
//   wayland_backdrop RRGGBB    print "ready" once shown maximised, then "pointer X Y" for every
//                              entry or move of the pointer and "press X Y" for every button
//                              press, in the output's device pixels, until killed
#include <QGuiApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>
#include <cstdio>

namespace {

class Backdrop : public QRasterWindow {
public:
    explicit Backdrop(QColor colour) : m_colour(colour) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(QRect(QPoint(0, 0), size()), m_colour);
        if (!m_ready && windowStates().testFlag(Qt::WindowMaximized)) {
            m_ready = true;
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }

    // Weston gives a press to the window it has given the pointer: a test waits for this.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Enter)
            report("pointer", static_cast<QEnterEvent*>(event)->position());
        return QRasterWindow::event(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override { report("pointer", event->position()); }
    void mousePressEvent(QMouseEvent* event) override { report("press", event->position()); }

    void report(const char* what, QPointF position) {
        // Maximised on an output without panels, the window's origin is the output's.
        const QPointF device = position * devicePixelRatio();
        std::printf("%s %d %d\n", what, qRound(device.x()), qRound(device.y()));
        std::fflush(stdout);
    }

private:
    QColor m_colour;
    bool m_ready = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: wayland_backdrop RRGGBB\n");
        return 2;
    }
    Backdrop backdrop(QColor(QLatin1Char('#') + QString::fromLatin1(argv[1])));
    backdrop.setFlag(Qt::FramelessWindowHint);
    backdrop.showMaximized();
    return application.exec();
}
