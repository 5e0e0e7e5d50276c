#include "pages/questionpage.h"

#include "app/commandbutton.h"
#include "app/formlabel.h"
#include "app/forms.h"
#include "pages/answerkey.h"
#include "pages/pagelayout.h"

#include <QLabel>
#include <QRadioButton>

#include <limits>

using namespace Qt::StringLiterals;

QString QuestionPage::pictureResource(int number)
{
    return u":/assets/page%1.bmp"_s.arg(number, 2, 10, QLatin1Char('0'));
}

QuestionPage::QuestionPage(int number)
    : FormWindow(QString::number(number), PageLayouts::row(number).client)
    , m_number(number)
{
    const PageLayout &layout = PageLayouts::row(number);

    // Created back to front: a later sibling is drawn over an earlier one and
    // gets the click where the two meet.
    m_Label2 = addLabel(u"Label2"_s, layout.label(), PageLayout::LabelFont, layout.labelColour);
    m_Command1
        = addCommandButton(u"Command1"_s, layout.command(), PageLayout::CommandFont, u"Далее"_s);
    addPictureBox(u"Picture1"_s, layout.picture, pictureResource(number));
    const int options = AnswerKey::row(number).optionCount();
    for (int i = 0; i < options; ++i)
        m_Option[i] = addOptionButton(u"Option"_s + QString::number(i + 1), layout.option(i));

    QWidget *previous = m_Command1;
    for (int i = 0; i < options; ++i) {
        setTabOrder(previous, m_Option[i]);
        previous = m_Option[i];
    }
    setFirstFocus(m_Command1);

    connect(m_Command1, &QPushButton::clicked, this, &QuestionPage::NextClick);
}

QPushButton *QuestionPage::command1() const { return m_Command1; }

QRadioButton *QuestionPage::option(int index) const
{
    return index >= 1 && index <= 3 ? m_Option[index - 1] : nullptr;
}

void QuestionPage::PageLoad() { m_WrongAttempts = 0; }

void QuestionPage::NextClick()
{
    const AnswerKeyRow &key = AnswerKey::row(m_number);
    // Every option is tested on every press, top to bottom; at most one is selected.
    for (int i = 0; i < key.optionCount(); ++i) {
        if (Runtime::optionValue(*m_Option[i]) != Runtime::True)
            continue;
        if (key.options[i] == Choice::Right) {
            m_Label2->setText(Runtime::countText(m_WrongAttempts));
            Forms &forms = Forms::instance();
            forms.window(key.next).showForm();
            forms.page(formName(m_number)).hideForm();
        } else {
            m_Label2->setText(AnswerKey::mark(key.options[i]));
            // The count stops at the top of its 16-bit range rather than failing:
            // the quiz goes on and the page still hands on a count it can hold.
            if (m_WrongAttempts < std::numeric_limits<qint16>::max())
                ++m_WrongAttempts;
        }
    }
}
