// Every character the window and its messages show, and every one a user types into a box, is
// drawn from the face the program carries: the font each text is drawn in resolves to that face,
// and the face holds the character, so no fallback face and no missing-glyph box is involved.
// The desktop tests run it with a font set of DejaVu alone, which has no full-width forms.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "platform/qt/ComboBox.h"
#include "platform/qt/EmbeddedFace.h"
#include "tests/behaviour/qt/UserActions.h"
#include "tests/qt/MainWindowFixture.h"

namespace {

struct ShownText {
    QString where;
    QString text;
    QFont font;
};

QString nameOf(const QWidget& widget) {
    return widget.objectName().isEmpty() ? QString::fromUtf8(widget.metaObject()->className())
                                         : widget.objectName();
}

// Every text that `root` and the widgets within it show, with the font it is drawn in.
QList<ShownText> textsWithin(QWidget& root) {
    QList<ShownText> texts;
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets.prepend(&root);
    for (QWidget* widget : widgets) {
        const QString where = nameOf(*widget);
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts.append({where, label->text(), label->font()});
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts.append({where, button->text(), button->font()});
        if (auto* field = qobject_cast<QLineEdit*>(widget))
            texts.append({where, field->text(), field->font()});
        if (auto* box = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < box->count(); ++i)
                texts.append({where + " item", box->itemText(i), box->view()->font()});
        }
        if (auto* strip = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < strip->count(); ++i)
                texts.append({where, strip->tabText(i), strip->font()});
        }
        if (!widget->toolTip().isEmpty())
            texts.append({where + " tooltip", widget->toolTip(), QToolTip::font()});
    }
    return texts;
}

// What is wrong with drawing `shown`: the face its font resolves to, when not the program's,
// or else the characters that face lacks (which a fallback face would draw, or a box).
QString fault(const ShownText& shown) {
    const QRawFont face = QRawFont::fromFont(shown.font);
    if (face.familyName() != platform::embeddedFamily())
        return QString("%1: \"%2\" is drawn with %3")
            .arg(shown.where, shown.text, face.familyName());
    QString missing;
    for (const char32_t character : shown.text.toUcs4()) {
        if (character != U'\n' && !face.supportsCharacter(character))
            missing += QString::fromUcs4(&character, 1);
    }
    if (missing.isEmpty())
        return {};
    return QString("%1: \"%2\" lacks the glyphs of \"%3\"").arg(shown.where, shown.text, missing);
}

QStringList faults(const QList<ShownText>& texts) {
    QStringList found;
    for (const ShownText& shown : texts) {
        const QString problem = fault(shown);
        if (!problem.isEmpty())
            found << problem;
    }
    return found;
}

// Digits, Latin letters and signs.
QString typeable() {
    QString text;
    for (char32_t character = 0x20; character < 0x7f; ++character)
        text += QChar(character);
    for (char32_t character = 0xa0; character <= 0xff; ++character)
        text += QChar(character);
    return text;
}

// Checks each message box as it shows, notes its text and answers it.
class MessageGlyphs : public QObject {
public:
    MessageGlyphs() { qApp->installEventFilter(this); }
    ~MessageGlyphs() override { qApp->removeEventFilter(this); }

    QStringList texts;
    QStringList faults;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            texts << box->text();
            faults << ::faults(textsWithin(*box));
            QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class GlyphsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The test means something only where no installed face has the full-width forms.
    void noOtherFaceHasTheFullWidthForms() {
        const QString programsFace = platform::embeddedFamily();
        for (const QString& family : QFontDatabase::families()) {
            const QRawFont face = QRawFont::fromFont(QFont(family));
            if (face.familyName() != programsFace)
                QVERIFY2(!face.supportsCharacter(U'（'), qPrintable(family));
        }
    }

    void everyPageDrawsEveryTextWithTheProgramsFace() {
        MainWindowFixture fixture;
        QVERIFY(fixture.show());
        QList<ShownText> texts = textsWithin(fixture.window());
        for (int page = 0; page < app::MainWindow::pageCount; ++page) {
            fixture.clickTab(page);
            for (auto* box : fixture.page(page).findChildren<platform::ComboBoxWidget*>())
                texts.append({nameOf(*box) + " typed", typeable(), box->lineEdit()->font()});
        }
        QVERIFY(texts.size() > 100);
        const QStringList found = faults(texts);
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    void bothMessagesDrawEveryTextWithTheProgramsFace() {
        MessageGlyphs glyphs;
        MainWindowFixture fixture;
        QVERIFY(fixture.show());
        QWidget& page = fixture.page(0);
        // The result distance is the start unknown; a second one is one too many.
        user::chooseItem(*page.findChild<QComboBox*>("focalLengthBox"), 0);
        user::typeOver(*page.findChild<QLineEdit*>("lengthField"), "abc");
        user::click(*page.findChild<QAbstractButton*>("calculateButton"));
        QCOMPARE(glyphs.texts, QStringList({"Please enter a number.", "Only one result！"}));
        QVERIFY2(glyphs.faults.isEmpty(), qPrintable(glyphs.faults.join('\n')));
    }
};

QTEST_MAIN(GlyphsTest)
#include "tst_Glyphs.moc"
