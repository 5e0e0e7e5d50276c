/*
 * Checks the Runtime conversions against fixed tables: whole numbers to text and back, division to
 * a whole number, twips to pixels and point sizes to pixel fonts. Qt Test runs each test slot once
 * per row of the _data slot that shares its name. QFETCH looks columns up by name, so names and
 * types must agree between the two. Rows share no state, so their order carries no meaning.
 */
#include "app/runtime.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestRuntime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countText_data();
    void countText();
    void textToNumber_data();
    void textToNumber();
    void integerDivide_data();
    void integerDivide();
    void twipsToPixels_data();
    void twipsToPixels();
    void fontSizes_data();
    void fontSizes();
};

void TestRuntime::countText_data()
{
    QTest::addColumn<qint32>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero has a leading blank") << 0 << u" 0"_s;
    QTest::newRow("positive has a leading blank") << 5 << u" 5"_s;
    QTest::newRow("largest page count") << 32767 << u" 32767"_s;
    QTest::newRow("negative has the minus sign alone") << -1 << u"-1"_s;
    QTest::newRow("lowest score") << -81912 << u"-81912"_s;
}

void TestRuntime::countText()
{
    QFETCH(qint32, value);
    QFETCH(QString, text);
    QCOMPARE(Runtime::countText(value), text);
}

void TestRuntime::textToNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    // These three texts also appear in countText_data, so together the two tables pin a round
    // trip: the leading blank must not stop the parse.
    QTest::newRow("count text of zero") << u" 0"_s << 0.0;
    QTest::newRow("count text of the largest count") << u" 32767"_s << 32767.0;
    QTest::newRow("negative count text") << u"-81912"_s << -81912.0;
    QTest::newRow("empty label") << QString() << 0.0;
    QTest::newRow("a mark is no number") << u"???"_s << 0.0;
}

void TestRuntime::textToNumber()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QCOMPARE(Runtime::textToNumber(text), number);
}

void TestRuntime::integerDivide_data()
{
    QTest::addColumn<double>("dividend");
    QTest::addColumn<double>("divisor");
    QTest::addColumn<qint32>("quotient");
    QTest::newRow("exact") << 20.0 << 4.0 << 5;
    QTest::newRow("positive truncates down") << 3.0 << 4.0 << 0;
    // Negative dividends tell truncation from flooring: -3 / 4 is -0.75, which must give 0, not
    // -1.
    QTest::newRow("-3 truncates up to 0") << -3.0 << 4.0 << 0;
    QTest::newRow("-7 truncates up to -1") << -7.0 << 4.0 << -1;
    // Ten counts of 32767 subtracted from 20 leave -327650; a quarter of that is -81912.5, cut to
    // -81912.
    QTest::newRow("beyond 16 bits") << -327650.0 << 4.0 << -81912;
}

void TestRuntime::integerDivide()
{
    QFETCH(double, dividend);
    QFETCH(double, divisor);
    QFETCH(qint32, quotient);
    QCOMPARE(Runtime::integerDivide(dividend, divisor), quotient);
}

void TestRuntime::twipsToPixels_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    // The rows fit 15 twips to a pixel: 255 / 15 is exactly 17, while 878 / 15 is 58.53 and gives
    // 59.
    QTest::newRow("whole pixel") << 255 << 17;
    QTest::newRow("two thirds rounds up") << 580 << 39;
    QTest::newRow("just over half rounds up") << 878 << 59;
    QTest::newRow("the score label's top rounds up") << 1478 << 99;
    QTest::newRow("a third rounds down") << 1115 << 74;
    QTest::newRow("just under half rounds down") << 1477 << 98;
    QTest::newRow("zero") << 0 << 0;
}

void TestRuntime::twipsToPixels()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(Runtime::twipsToPixels(twips), pixels);
}

void TestRuntime::fontSizes_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("pixelSize");
    // At 96 pixels per 72 points, 14.25 points make 19 pixels and 20.25 make 27.
    QTest::newRow("button and heading") << 14.25 << 19;
    QTest::newRow("feedback and score") << 20.25 << 27;
}

void TestRuntime::fontSizes()
{
    QFETCH(double, points);
    QFETCH(int, pixelSize);
    const QFont font = Runtime::formFont({points, QFont::Normal});
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.family(), u"Times New Roman"_s);
}

QTEST_MAIN(TestRuntime)
#include "tst_runtime.moc"
