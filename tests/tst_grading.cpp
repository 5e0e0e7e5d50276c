/*
 * Plays whole quizzes through QuizDriver and compares the result window with totals and scores
 * worked out by hand. The table rows sit around the points where the score changes; two separate
 * tests cover the moment at which page 10 is read and the largest counts. Each run builds its own
 * driver, and with it its own set of windows. Results are read straight after the last click,
 * without waiting.
 */
#include "app/formlabel.h"
#include "app/forms.h"
#include "pages/questionpage.h"
#include "quizdriver.h"
#include "result/resultpage.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// Whole quizzes played with a chosen number of wrong answers on each page,
// and the score the result window shows for them.
class TestGrading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void score_data();
    void score();
    void scoreReadsPageTenCountNotItsMark();
    void lowestReachableScore();
};

// The score is (20 - total) / 4, cut towards zero: 5 wrong gives 15 / 4 = 3. The last column is
// the exact label text, in which a score of zero or more has a blank in the place of the minus
// sign.
void TestGrading::score_data()
{
    QTest::addColumn<WrongPattern>("wrong");
    QTest::addColumn<double>("totalWrong");
    QTest::addColumn<QString>("shown");

    QTest::newRow("no wrong answer")
        << WrongPattern{0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 0.0 << u" 5"_s;
    QTest::newRow("one wrong answer")
        << WrongPattern{0, 0, 0, 0, 0, 0, 0, 0, 0, 1} << 1.0 << u" 4"_s;
    QTest::newRow("four on page 1") << WrongPattern{4, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 4.0 << u" 4"_s;
    QTest::newRow("one each on pages 2, 5, 8 and 10")
        << WrongPattern{0, 1, 0, 0, 1, 0, 0, 1, 0, 1} << 4.0 << u" 4"_s;
    QTest::newRow("5 starts the band of 3")
        << WrongPattern{1, 1, 1, 1, 1, 0, 0, 0, 0, 0} << 5.0 << u" 3"_s;
    QTest::newRow("16 is the last 1")
        << WrongPattern{2, 2, 2, 2, 2, 2, 2, 2, 0, 0} << 16.0 << u" 1"_s;
    QTest::newRow("17 is the first 0")
        << WrongPattern{2, 2, 2, 2, 2, 2, 2, 2, 1, 0} << 17.0 << u" 0"_s;
    // Here -1 / 4 gives 0, where rounding down would give -1. The band of 0 therefore runs from 17
    // to 23, seven totals instead of four.
    QTest::newRow("21 is still 0, truncated not floored")
        << WrongPattern{3, 2, 2, 2, 2, 2, 2, 2, 2, 2} << 21.0 << u" 0"_s;
    QTest::newRow("23 is the last 0")
        << WrongPattern{5, 2, 2, 2, 2, 2, 2, 2, 2, 2} << 23.0 << u" 0"_s;
    QTest::newRow("24 is -1, no blank")
        << WrongPattern{6, 2, 2, 2, 2, 2, 2, 2, 2, 2} << 24.0 << u"-1"_s;
    QTest::newRow("31 is -2") << WrongPattern{4, 3, 3, 3, 3, 3, 3, 3, 3, 3} << 31.0 << u"-2"_s;
}

void TestGrading::score()
{
    QuizDriver quiz;
    QFETCH(WrongPattern, wrong);
    QFETCH(double, totalWrong);
    QFETCH(QString, shown);

    QVERIFY(quiz.passAll(wrong));
    ResultPage &result = quiz.forms().result();
    QVERIFY(result.isVisible());
    QCOMPARE(QuizDriver::visibleWindows(), QList<QWidget *>{&result});
    QCOMPARE(result.totalWrong(), totalWrong);
    QCOMPARE(result.label2()->text(), shown);
    QCOMPARE(result.label1()->text(), u"Результат:"_s);

    // Grading only reads the pages: each still holds its own count.
    for (int page = 1; page <= 10; ++page)
        QCOMPARE(quiz.page(page).label2()->text(), u" "_s + QString::number(wrong.at(page - 1)));
}

void TestGrading::scoreReadsPageTenCountNotItsMark()
{
    QuizDriver quiz;
    QVERIFY(quiz.passUpTo(10));
    QuestionPage &last = quiz.page(10);
    // Option 1 is wrong on page 10, so the page stays up and shows its mark.
    QVERIFY(quiz.choose(last, 1));
    QCOMPARE(last.label2()->text(), u"?"_s);

    // The result window grades while page 10 is still on screen; by then page 10
    // holds its count, not the mark it showed before.
    QString seenByResult;
    bool pageTenVisible = false;
    // Connected before the right answer is given, because the result window loads inside that
    // click and page 10 is hidden once the click returns.
    connect(&quiz.forms(), &Forms::loaded, this, [&](FormName name) {
        if (name == FormName::Form11) {
            seenByResult = last.label2()->text();
            pageTenVisible = last.isVisible();
        }
    });
    QVERIFY(quiz.choose(last, 2));
    QCOMPARE(seenByResult, u" 1"_s);
    QVERIFY(pageTenVisible);
    QCOMPARE(quiz.forms().result().label2()->text(), u" 4"_s);
}

void TestGrading::lowestReachableScore()
{
    QuizDriver quiz;
    // Every page at the most wrong answers its count can hold.
    for (int page = 1; page <= 10; ++page) {
        // 32767 is the largest qint16, the type of a page's count. Ten pages make 327670, and (20
        // - 327670) / 4 = -81912.5 is cut to -81912, a value too large for 16 bits.
        QVERIFY(quiz.pass(32767));
        QCOMPARE(quiz.page(page).label2()->text(), u" 32767"_s);
    }
    ResultPage &result = quiz.forms().result();
    QCOMPARE(result.totalWrong(), 327670.0);
    QCOMPARE(result.score(), -81912);
    QCOMPARE(result.label2()->text(), u"-81912"_s);
}

QTEST_MAIN(TestGrading)
#include "tst_grading.moc"
