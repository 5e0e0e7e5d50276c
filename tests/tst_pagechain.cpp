/*
 * Checks the quiz as a chain of eleven windows: which option passes each page, what a wrong one
 * marks, and what is on screen while one window replaces another. Each test builds its own
 * QuizDriver, brings it to a page with passUpTo() or pass(), acts, and reads the outcome from the
 * page, from Forms or from visibleWindows(). Windows are numbered from 1 to 11, the last being the
 * result window. ShowRecorder and the signal spies catch what is over by the time a step returns,
 * so they must be attached before the step they watch.
 */
#include "app/formlabel.h"
#include "app/forms.h"
#include "app/formwindow.h"
#include "pages/questionpage.h"
#include "quizdriver.h"
#include "result/resultpage.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Records, at the moment each window is shown, which windows are on screen.
class ShowRecorder : public QObject
{
public:
    struct Showing
    {
        QString caption;
        QStringList visible;
    };
    QList<Showing> showings;

    // Installed on qApp, the filter sees events of child widgets too, which isWindow() sorts out.
    // It runs before the widget handles its Show event, and returning false lets that event go on
    // as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow()) {
            QStringList visible;
            for (QWidget *window : QuizDriver::visibleWindows())
                visible.append(window->windowTitle());
            // The tests rely on no order of visibleWindows(). Expected lists are sorted the same
            // way, as strings, so "10" comes before "9" on both sides.
            visible.sort();
            showings.append({widget->windowTitle(), visible});
        }
        return false;
    }
};

// The order of the quiz: the answer key row by row, and the windows that each
// answer shows and hides.
class TestPageChain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answerKey_data();
    void answerKey();
    void pagesWithTwoOptionsHaveNoThird_data();
    void pagesWithTwoOptionsHaveNoThird();
    void passingShowsNextThenHides();
    void eachWindowLoadedOnceInOrder();
    void passedPageKeepsItsState();
    void newWindowCentredWithFocusOnButton();
    void closeBoxEndsTheProgram_data();
    void closeBoxEndsTheProgram();
    void exitButtonEndsTheProgram_data();
    void exitButtonEndsTheProgram();
};

void TestPageChain::answerKey_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("option");
    // A mark for a wrong option; for the right one, the caption of the next window.
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("next");

    // Pages 5, 8 and 10 have two rows and the others three, 27 in all, and each page has exactly
    // one option that leads on. The rows must agree with the option counts in
    // pagesWithTwoOptionsHaveNoThird_data().
    const struct
    {
        int page;
        int option;
        const char16_t *mark;
        const char16_t *next;
    } rows[] = {
        {1, 1, u"", u"2"},   {1, 2, u"?", u""},  {1, 3, u"???", u""},        {2, 1, u"???", u""},
        {2, 2, u"?", u""},   {2, 3, u"", u"3"},  {3, 1, u"?", u""},          {3, 2, u"???", u""},
        {3, 3, u"", u"4"},   {4, 1, u"", u"5"},  {4, 2, u"???", u""},        {4, 3, u"?", u""},
        {5, 1, u"?", u""},   {5, 2, u"", u"6"},  {6, 1, u"???", u""},        {6, 2, u"?", u""},
        {6, 3, u"", u"7"},   {7, 1, u"?", u""},  {7, 2, u"???", u""},        {7, 3, u"", u"8"},
        {8, 1, u"???", u""}, {8, 2, u"", u"9"},  {9, 1, u"?", u""},          {9, 2, u"???", u""},
        {9, 3, u"", u"10"},  {10, 1, u"?", u""}, {10, 2, u"", u"Результат"},
    };
    for (const auto &row : rows) {
        const QString mark = QString::fromUtf16(row.mark);
        const QString next = QString::fromUtf16(row.next);
        const QString name = u"page %1 option %2 %3"_s.arg(row.page)
                                 .arg(row.option)
                                 .arg(next.isEmpty() ? u"marks "_s + mark : u"passes to "_s + next);
        QTest::newRow(name.toUtf8().constData()) << row.page << row.option << mark << next;
    }
}

void TestPageChain::answerKey()
{
    QuizDriver quiz;
    QFETCH(int, page);
    QFETCH(int, option);
    QFETCH(QString, mark);
    QFETCH(QString, next);

    QVERIFY(quiz.passUpTo(page));
    QuestionPage *current = quiz.currentPage();
    QVERIFY(current);
    QCOMPARE(current->number(), page);
    QCOMPARE(current->windowTitle(), QString::number(page));

    QVERIFY(quiz.choose(*current, option));
    const QList<QWidget *> visible = QuizDriver::visibleWindows();
    // One window in both cases: a wrong answer opens nothing, and a right one has hidden its page
    // by the time choose() returns.
    QCOMPARE(visible.size(), 1);
    if (next.isEmpty()) {
        QCOMPARE(visible.first(), current);
        QCOMPARE(current->label2()->text(), mark);
        QCOMPARE(current->wrongAttempts(), 1);
    } else {
        QCOMPARE(visible.first()->windowTitle(), next);
        // Passing writes the number of wrong attempts with a leading blank. Here the right option
        // was the first one pressed, so it is 0.
        QCOMPARE(current->label2()->text(), u" 0"_s);
    }
}

void TestPageChain::pagesWithTwoOptionsHaveNoThird_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("options");
    for (int page = 1; page <= 10; ++page) {
        const int options = page == 5 || page == 8 || page == 10 ? 2 : 3;
        QTest::addRow("page %d", page) << page << options;
    }
}

void TestPageChain::pagesWithTwoOptionsHaveNoThird()
{
    QuizDriver quiz;
    QFETCH(int, page);
    QFETCH(int, options);
    QVERIFY(quiz.passUpTo(page));
    QuestionPage &current = quiz.page(page);
    // findChildren() finds hidden buttons as well, so a third option that is merely invisible
    // fails here too.
    QCOMPARE(current.findChildren<QRadioButton *>().size(), options);
    for (int i = 1; i <= options; ++i)
        QVERIFY(current.option(i)->isVisible());
}

void TestPageChain::passingShowsNextThenHides()
{
    QuizDriver quiz;
    ShowRecorder recorder;
    // Installed after the driver has shown page 1, so that showing is not recorded and ten passes
    // give ten entries.
    qApp->installEventFilter(&recorder);
    for (int page = 1; page <= 10; ++page) {
        QVERIFY(quiz.pass(page % 3));
        QCOMPARE(QuizDriver::visibleWindows().size(), 1);
    }
    qApp->removeEventFilter(&recorder);

    // Each window appears once, in order, while the page before it is still on screen.
    QCOMPARE(recorder.showings.size(), 10);
    for (int i = 0; i < 10; ++i) {
        // Entry i belongs to the pass from page i + 1: entry 0 is window "2" with "1" still
        // visible, entry 9 the result window with "10".
        const QString caption = i < 9 ? QString::number(i + 2) : u"Результат"_s;
        QStringList both{QString::number(i + 1), caption};
        both.sort();
        QCOMPARE(recorder.showings[i].caption, caption);
        QCOMPARE(recorder.showings[i].visible, both);
    }
    QCOMPARE(QuizDriver::visibleWindows().first(), &quiz.forms().result());
}

void TestPageChain::eachWindowLoadedOnceInOrder()
{
    // Start::Later leaves the start to the test, so the spy is in place before page 1 loads;
    // otherwise that load would be missing from the count.
    QuizDriver quiz(QuizDriver::Start::Later);
    QSignalSpy loads(&quiz.forms(), &Forms::loaded);
    quiz.forms().start();
    for (int page = 1; page <= 10; ++page)
        QVERIFY(quiz.pass(1));

    QCOMPARE(loads.size(), 11);
    for (int i = 0; i < 11; ++i)
        QCOMPARE(loads.at(i).at(0).value<FormName>(), formName(i + 1));
}

void TestPageChain::passedPageKeepsItsState()
{
    QuizDriver quiz;
    QVERIFY(quiz.passUpTo(3));
    QuestionPage &third = quiz.page(3);
    // Option 2 is wrong on page 3 and option 3 right, which leaves one wrong attempt. A passed
    // page is hidden, not destroyed, so the reference stays usable.
    QVERIFY(quiz.choose(third, 2));
    QVERIFY(quiz.choose(third, 3));
    QVERIFY(!third.isVisible());
    QCOMPARE(third.label2()->text(), u" 1"_s);
    QCOMPARE(third.wrongAttempts(), 1);
    QVERIFY(third.option(3)->isChecked());
    const QuestionPage *fourth = quiz.currentPage();
    QVERIFY(fourth);
    QCOMPARE(fourth->number(), 4);
}

void TestPageChain::newWindowCentredWithFocusOnButton()
{
    QuizDriver quiz;
    for (int page = 1; page <= 11; ++page) {
        FormWindow &window = quiz.forms().window(formName(page));
        QVERIFY(window.isVisible());
        // focusWidget() is null while no window is active, so this wait must come before the focus
        // check.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QRect available = window.screen()->availableGeometry();
        const QPoint offset = window.frameGeometry().center() - available.center();
        // QRect::center() rounds to whole pixels, so a centred window may come out one pixel off
        // either way.
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
                 qPrintable(u"window %1 is off centre: %2,%3 in %4,%5 %6x%7"_s.arg(page)
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())
                                .arg(available.x())
                                .arg(available.y())
                                .arg(available.width())
                                .arg(available.height())));
        QCOMPARE(QApplication::focusWidget(), window.findChild<QPushButton *>(u"Command1"_s));
        if (page <= 10)
            QVERIFY(quiz.pass());
    }
}

void TestPageChain::closeBoxEndsTheProgram_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("first page") << 1;
    QTest::newRow("a later page") << 4;
    QTest::newRow("result window") << 11;
}

// Pages passed earlier are hidden but still exist. Closing page 4 must therefore end the quiz,
// once and with code 0, and leave none of them on screen.
void TestPageChain::closeBoxEndsTheProgram()
{
    QuizDriver quiz;
    QFETCH(int, page);
    QVERIFY(quiz.passUpTo(page));
    QSignalSpy ended(&quiz.forms(), &Forms::ended);
    QList<QWidget *> visible = QuizDriver::visibleWindows();
    QCOMPARE(visible.size(), 1);
    visible.first()->close();

    QVERIFY(quiz.forms().hasEnded());
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().first().toInt(), 0);
    QVERIFY(QuizDriver::visibleWindows().isEmpty());
}

void TestPageChain::exitButtonEndsTheProgram_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("clicked") << false;
    QTest::newRow("space bar") << true;
}

void TestPageChain::exitButtonEndsTheProgram()
{
    QuizDriver quiz;
    QFETCH(bool, byKeyboard);
    QVERIFY(quiz.passUpTo(11));
    ResultPage &result = quiz.forms().result();
    QVERIFY(result.isVisible());
    QSignalSpy ended(&quiz.forms(), &Forms::ended);
    if (byKeyboard) {
        // The key goes to whatever widget has the focus, so the test also shows that the exit
        // button gets it without a click. Before the window is active there is no such widget.
        QVERIFY(QTest::qWaitForWindowActive(&result));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    } else {
        QTest::mouseClick(result.command1(), Qt::LeftButton);
    }
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().first().toInt(), 0);
    QVERIFY(QuizDriver::visibleWindows().isEmpty());
}

QTEST_MAIN(TestPageChain)
#include "tst_pagechain.moc"
