#include "app/forms.h"
#include "app/formsapplication.h"
#include "pages/questionpage.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

// An error inside an event handler is reported to the user and ends the program
// with a failure status; it never reaches the event loop.
class TestFormsApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void errorInHandlerIsReportedAndEnds();
    void metadata();
};

void TestFormsApplication::errorInHandlerIsReportedAndEnds()
{
    Forms forms;
    forms.start();
    QuestionPage &page = forms.page(FormName::Form1);

    QString reported;
    QSignalSpy ended(&forms, &Forms::ended);
    // A handler that fails, run by the event loop as every handler is.
    QTimer::singleShot(0, &page, [] { throw std::runtime_error("disk on fire"); });
    // Runs inside the message box's own event loop, once the box is up.
    QTimer::singleShot(0, this, [&reported] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        reported = box->text();
        box->accept();
    });
    QVERIFY(QTest::qWaitFor([&] { return !ended.isEmpty(); }));

    QVERIFY2(reported.contains(u"disk on fire"_s), qPrintable(reported));
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().first().toInt(), EXIT_FAILURE);
    QVERIFY(!page.isVisible());
}

void TestFormsApplication::metadata()
{
    // The values the project is defined with, as the desktop and settings see them.
    QCOMPARE(QApplication::applicationName(), u"Kovund"_s);
    QCOMPARE(QApplication::organizationName(), u"Dalvreck"_s);
    QCOMPARE(QApplication::applicationVersion(), u"1.00"_s);
    QCOMPARE(QGuiApplication::desktopFileName(), u"kovund"_s);
}

int main(int argc, char *argv[])
{
    FormsApplication app(argc, argv);
    TestFormsApplication test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_formsapplication.moc"
