/*
 * Checks the eleven windows against tables of expected values: sizes and positions, fonts, text
 * colours, Tab order, stacking and the behaviour of the button. The _data functions fill the
 * tables, and the function of the same name without the suffix runs once for each row. Controls
 * are looked up by object name or through the page's accessors, so the names are part of what is
 * tested. Each run gets a new Forms object from init() and loses it in cleanup(), which keeps
 * focus, selection and label text from leaking into the next row.
 */
#include "app/formlabel.h"
#include "app/forms.h"
#include "app/formwindow.h"
#include "pages/questionpage.h"
#include "result/resultpage.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

using Tops = QList<int>;

// Every window as its definition gives it, in logical pixels.
class TestLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pageGeometry_data();
    void pageGeometry();
    void resultGeometry();
    void fonts_data();
    void fonts();
    void feedbackColour_data();
    void feedbackColour();
    void tabKeepsToButtonAndOptions_data();
    void tabKeepsToButtonAndOptions();
    void resultTabStaysOnButton();
    void overlapsShowTheFrontControl_data();
    void overlapsShowTheFrontControl();
    void buttonIsNeitherDefaultNorCancel();

private:
    // Finds a control by its object name and type, and gives nullptr when the window has no match.
    // A plain QWidget as T accepts a control of whatever kind, which fonts() uses to treat buttons
    // and labels alike.
    template <typename T> T *child(FormName window, const QString &name)
    {
        return m_forms->window(window).findChild<T *>(name);
    }

    // Optional so that the windows can be built and destroyed around each run while the test
    // object itself lives on.
    std::optional<Forms> m_forms;
};

// QtTest calls this before each data row, not just once for each function.
void TestLayout::init() { m_forms.emplace(); }

// QtTest calls this after a failed row too, so the next init() starts with no windows left over.
void TestLayout::cleanup() { m_forms.reset(); }

// Positions are relative to the window's client area. The number of option tops also tells how
// many options the page has: two tops mean that there must be no third button. The sizes that all
// pages share, such as 81 x 33 for the button, are in pageGeometry() instead.
void TestLayout::pageGeometry_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("picture");
    QTest::addColumn<int>("optionLeft");
    QTest::addColumn<Tops>("optionTops");
    QTest::addColumn<QPoint>("command");
    QTest::addColumn<QPoint>("label");

    QTest::newRow("page 1") << 1 << QSize(619, 145) << QRect(8, 8, 601, 97) << 48
                            << Tops{39, 59, 80} << QPoint(280, 112) << QPoint(224, 104);
    QTest::newRow("page 2, picture from the corner")
        << 2 << QSize(544, 137) << QRect(0, 0, 545, 97) << 40 << Tops{28, 48, 69}
        << QPoint(232, 104) << QPoint(168, 104);
    // The picture ends at 8 + 385 = 393, one pixel beyond the client width of 392.
    QTest::newRow("page 3, options further right")
        << 3 << QSize(392, 161) << QRect(8, 8, 385, 113) << 56 << Tops{56, 77, 98}
        << QPoint(152, 128) << QPoint(96, 128);
    QTest::newRow("page 4") << 4 << QSize(395, 161) << QRect(8, 8, 385, 113) << 48
                            << Tops{54, 75, 97} << QPoint(152, 128) << QPoint(88, 120);
    QTest::newRow("page 5, two options") << 5 << QSize(408, 193) << QRect(8, 8, 393, 145) << 48
                                         << Tops{57, 77} << QPoint(136, 160) << QPoint(81, 160);
    QTest::newRow("page 6") << 6 << QSize(510, 162) << QRect(8, 8, 497, 113) << 48
                            << Tops{53, 74, 96} << QPoint(216, 128) << QPoint(152, 128);
    QTest::newRow("page 7") << 7 << QSize(558, 161) << QRect(8, 8, 553, 113) << 48
                            << Tops{56, 77, 99} << QPoint(240, 128) << QPoint(184, 128);
    QTest::newRow("page 8, two options") << 8 << QSize(477, 361) << QRect(8, 8, 473, 313) << 48
                                         << Tops{277, 299} << QPoint(199, 328) << QPoint(151, 328);
    QTest::newRow("page 9") << 9 << QSize(497, 162) << QRect(8, 8, 481, 113) << 48
                            << Tops{53, 75, 97} << QPoint(214, 128) << QPoint(166, 128);
    QTest::newRow("page 10, two options") << 10 << QSize(383, 265) << QRect(8, 8, 369, 217) << 48
                                          << Tops{183, 203} << QPoint(167, 232) << QPoint(119, 232);
}

void TestLayout::pageGeometry()
{
    QFETCH(int, page);
    QFETCH(QSize, client);
    QFETCH(QRect, picture);
    QFETCH(int, optionLeft);
    QFETCH(Tops, optionTops);
    QFETCH(QPoint, command);
    QFETCH(QPoint, label);

    FormWindow &window = m_forms->window(formName(page));
    window.showForm();
    // The size is compared after the window is on screen, so a change made while showing it would
    // be caught.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A picture wider than the window is cut off by its edge; the window keeps its size.
    QCOMPARE(window.size(), client);
    QCOMPARE(window.windowTitle(), QString::number(page));
    QCOMPARE(window.findChild<QLabel *>(u"Picture1"_s)->geometry(), picture);
    QCOMPARE(window.findChild<QPushButton *>(u"Command1"_s)->geometry(),
             QRect(command, QSize(81, 33)));
    QCOMPARE(window.findChild<QLabel *>(u"Label2"_s)->geometry(), QRect(label, QSize(49, 33)));

    const auto options = window.findChildren<QRadioButton *>();
    // Without this count an extra option would go unnoticed, since the loop looks up just the
    // names it expects.
    QCOMPARE(options.size(), optionTops.size());
    for (int i = 0; i < optionTops.size(); ++i) {
        auto *option = window.findChild<QRadioButton *>(u"Option"_s + QString::number(i + 1));
        QVERIFY(option);
        QCOMPARE(option->geometry(), QRect(optionLeft, optionTops[i], 17, 17));
        QVERIFY(option->text().isEmpty());
        QVERIFY(!option->isChecked());
        // A child counts as visible only while its window is shown, so this check relies on
        // showForm() above.
        QVERIFY(option->isVisible());
    }
}

// The numbers are the twips of ResultPage divided by 15 and rounded: the client area of 7875 x
// 3570 gives 525 x 238, and the score label at 3600, 1478 gives 240, 99.
void TestLayout::resultGeometry()
{
    ResultPage &result = m_forms->result();
    result.showForm();
    QVERIFY(QTest::qWaitForWindowExposed(&result));
    QCOMPARE(result.windowTitle(), u"Результат"_s);
    QCOMPARE(result.size(), QSize(525, 238));
    QCOMPARE(result.command1()->geometry(), QRect(224, 147, 81, 33));
    QCOMPARE(result.command1()->text(), u"Выход"_s);
    QCOMPARE(result.label1()->geometry(), QRect(202, 59, 121, 25));
    QCOMPARE(result.label1()->text(), u"Результат:"_s);
    QCOMPARE(result.label2()->geometry(), QRect(240, 99, 49, 33));
    for (const QLabel *label : {result.label1(), result.label2()})
        QCOMPARE(label->alignment(), Qt::AlignCenter);
}

// Sizes are in pixels at 96 dots per inch, which is points x 96 / 72: 14.25 points make 19 pixels
// and 20.25 points make 27.
void TestLayout::fonts_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");

    for (int page = 1; page <= 10; ++page) {
        QTest::addRow("page %d button", page) << page << u"Command1"_s << 19 << false;
        QTest::addRow("page %d feedback", page) << page << u"Label2"_s << 27 << true;
    }
    QTest::newRow("result button") << 11 << u"Command1"_s << 19 << false;
    QTest::newRow("result heading") << 11 << u"Label1"_s << 19 << false;
    QTest::newRow("result score") << 11 << u"Label2"_s << 27 << true;
}

void TestLayout::fonts()
{
    QFETCH(int, window);
    QFETCH(QString, control);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);

    const QWidget *widget = child<QWidget>(formName(window), control);
    QVERIFY(widget);
    // QFontInfo describes the font that was really matched, while widget->font() would just repeat
    // what was asked for and hide a substitution.
    const QFontInfo info(widget->font());
    // "Times New Roman" itself, or the face with its metrics that stands in for it.
    QVERIFY2(info.family() == u"Times New Roman"_s || info.family() == u"Liberation Serif"_s,
             qPrintable(info.family()));
    QCOMPARE(info.pixelSize(), pixelSize);
    QCOMPARE(info.bold(), bold);
    QVERIFY(!info.italic());
    QVERIFY(!info.underline());
    QVERIFY(!info.strikeOut());
}

// Page 4 is the one window whose feedback label takes its colour from the desktop scheme; the
// other labels listed here stay black under it.
void TestLayout::feedbackColour_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("followsScheme");
    for (int page = 1; page <= 10; ++page)
        QTest::addRow("page %d feedback", page) << page << u"Label2"_s << (page == 4);
    QTest::newRow("result heading") << 11 << u"Label1"_s << false;
    QTest::newRow("result score") << 11 << u"Label2"_s << false;
}

void TestLayout::feedbackColour()
{
    QFETCH(int, window);
    QFETCH(QString, control);
    QFETCH(bool, followsScheme);

    // A desktop colour scheme whose text colour is not black.
    const QPalette original = QApplication::palette();
    QPalette scheme = original;
    scheme.setColor(QPalette::WindowText, QColor(0, 0, 160));
    // Set before the window is first asked for in this run, so the label meets the scheme from the
    // start.
    QApplication::setPalette(scheme);

    const QLabel *label = child<QLabel>(formName(window), control);
    // Read while the scheme is still in force, because a label that follows the scheme would turn
    // back with it.
    const QColor colour = label->palette().color(QPalette::WindowText);
    // Restored before the comparisons: a failing QCOMPARE returns at once and would leave the blue
    // text colour to the tests that follow.
    QApplication::setPalette(original);
    QCOMPARE(colour, followsScheme ? QColor(0, 0, 160) : QColor(Qt::black));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
}

// One page of each kind is enough here: page 1 with three options and page 8 with two.
void TestLayout::tabKeepsToButtonAndOptions_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("three options") << 1;
    QTest::newRow("two options") << 8;
}

void TestLayout::tabKeepsToButtonAndOptions()
{
    QFETCH(int, page);
    QuestionPage &window = m_forms->page(formName(page));
    window.showForm();
    // The application has no focus widget until one of its windows is active, so the focus checks
    // have to wait for that.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), window.command1());

    // Labels and the picture never take the focus: Tab goes from the button to the
    // options and back, and moving the focus selects nothing.
    QList<QWidget *> reached;
    // Six presses are more than the four controls of a three-option page, so the focus has to come
    // round to one it has already visited.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget());
    }
    for (QWidget *widget : reached)
        QVERIFY2(widget == window.command1() || qobject_cast<QRadioButton *>(widget),
                 qPrintable(widget->objectName()));
    QVERIFY(reached.contains(window.option(1)));
    QVERIFY(reached.contains(window.command1()));
    QVERIFY(window.label2()->text().isEmpty());
    // option(3) is nullptr on a two-option page, which the first half of the condition lets pass.
    for (int i = 1; i <= 3; ++i)
        QVERIFY(!window.option(i) || !window.option(i)->isChecked());
}

// The button is the one control here that accepts the focus, so moving on in either direction has
// to lead back to it.
void TestLayout::resultTabStaysOnButton()
{
    ResultPage &result = m_forms->result();
    result.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&result));
    QCOMPARE(QApplication::focusWidget(), result.command1());
    QTest::keyClick(result.command1(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), result.command1());
    // Shift+Tab reaches a widget as Key_Backtab with the Shift modifier, not as Key_Tab.
    QTest::keyClick(result.command1(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), result.command1());
}

// The points come from the rectangles in pageGeometry_data(). On page 1 the picture covers rows 8
// to 104 and the label starts at row 104, so they share exactly one row.
void TestLayout::overlapsShowTheFrontControl_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("front");
    // Where two controls meet, the one in front is seen and takes the click.
    QTest::newRow("page 1 picture over the label's top") << 1 << QPoint(240, 104) << u"Picture1"_s;
    QTest::newRow("page 4 picture over the label's top") << 4 << QPoint(100, 120) << u"Picture1"_s;
    // The label covers columns 151 to 199 and the button starts at 199, so column 199 is the whole
    // overlap. Pages 9 and 10 meet in a single column in the same way.
    QTest::newRow("page 8 button over the label's right") << 8 << QPoint(199, 340) << u"Command1"_s;
    QTest::newRow("page 9 button over the label's right") << 9 << QPoint(214, 140) << u"Command1"_s;
    QTest::newRow("page 10 button over the label's right")
        << 10 << QPoint(167, 240) << u"Command1"_s;
    QTest::newRow("page 1 option over the picture") << 1 << QPoint(56, 47) << u"Option1"_s;
    QTest::newRow("page 8 option over the picture") << 8 << QPoint(56, 307) << u"Option2"_s;
    // One row below the first point, where the picture has ended and the label shows.
    QTest::newRow("page 1 label below the picture") << 1 << QPoint(240, 105) << u"Label2"_s;
}

void TestLayout::overlapsShowTheFrontControl()
{
    QFETCH(int, page);
    QFETCH(QPoint, point);
    QFETCH(QString, front);
    // childAt() takes window coordinates and returns the topmost child there, so the answer
    // depends on the stacking order as well as on the geometry.
    const QWidget *found = m_forms->window(formName(page)).childAt(point);
    QVERIFY(found);
    QCOMPARE(found->objectName(), front);
}

// Both flags are checked because an auto-default button can act as the default one in a dialog,
// where Enter would press it.
void TestLayout::buttonIsNeitherDefaultNorCancel()
{
    for (int window = 1; window <= 11; ++window) {
        auto *button = child<QPushButton>(formName(window), u"Command1"_s);
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
        // Escape presses nothing.
        m_forms->window(formName(window)).showForm();
        QVERIFY(QTest::qWaitForWindowActive(&m_forms->window(formName(window))));
        QTest::keyClick(button, Qt::Key_Escape);
        // Pressing the button of window 11 ends the quiz, so a press caused by Escape would show
        // here.
        QVERIFY(!m_forms->hasEnded());
        // The result window is left out because its Label2 holds the score as soon as it is
        // loaded.
        if (window <= 10)
            QVERIFY(m_forms->page(formName(window)).label2()->text().isEmpty());
    }
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
