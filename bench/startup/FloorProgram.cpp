// The least a Qt Widgets program of VelkCalc's shape does: a frameless dialog with a tab widget
// of four pages, each with five editable combo boxes and a button, run modally. The start-up
// benchmark sets the program's launch time and memory beside this one's.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QDialog dialog(nullptr, Qt::FramelessWindowHint);
    auto* tabs = new QTabWidget(&dialog);
    for (int page = 1; page <= 4; ++page) {
        auto* widget = new QWidget;
        auto* layout = new QVBoxLayout(widget);
        for (int box = 0; box < 5; ++box) {
            auto* combo = new QComboBox(widget);
            combo->setEditable(true);
            combo->addItems({QStringLiteral("Result"), QStringLiteral("15"), QStringLiteral("25")});
            layout->addWidget(combo);
        }
        layout->addWidget(new QPushButton(QStringLiteral("Calculate"), widget));
        tabs->addTab(widget, QStringLiteral("Page %1").arg(page));
    }
    (new QVBoxLayout(&dialog))->addWidget(tabs);
    return dialog.exec();
}
