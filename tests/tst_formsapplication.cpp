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

namespace {
// A control whose click handler fails.
class FailingButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void mousePressEvent(QMouseEvent *) override { throw std::runtime_error("disk on fire"); }
};
} // namespace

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
    auto *failing = new FailingButton(u"x"_s, &page);
    failing->setGeometry(0, 0, 10, 10);
    failing->show();

    QString reported;
    QTimer::singleShot(0, this, [&reported] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        reported = box->text();
        box->accept();
    });
    QSignalSpy ended(&forms, &Forms::ended);
    QTest::mouseClick(failing, Qt::LeftButton);

    QVERIFY2(reported.contains(u"disk on fire"_s), qPrintable(reported));
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().first().toInt(), EXIT_FAILURE);
    QVERIFY(!page.isVisible());
}

void TestFormsApplication::metadata()
{
    QCOMPARE(QApplication::applicationName(), u"Kovund"_s);
    QCOMPARE(QApplication::organizationName(), u"Dalvreck"_s);
    QCOMPARE(QApplication::applicationVersion(), u"1.00"_s);
}

int main(int argc, char *argv[])
{
    FormsApplication app(argc, argv);
    TestFormsApplication test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_formsapplication.moc"
