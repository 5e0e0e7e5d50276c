#pragma once

#include "app/formwindow.h"

#include <array>

class QPushButton;

// One question window: the question picture, two or three unlabelled option
// buttons beside its answer lines, the button "Далее" and the feedback label.
// All ten pages are this type and differ only in their rows of data.
class QuestionPage : public FormWindow
{
    Q_OBJECT

public:
    explicit QuestionPage(int number);

    // The built-in question picture of page 1 to 10.
    static QString pictureResource(int number);

    int number() const { return m_number; }
    qint16 wrongAttempts() const { return m_WrongAttempts; }
    FormLabel *label2() const { return m_Label2; }
    QPushButton *command1() const;
    QRadioButton *option(int index) const; // 1 to 3; nullptr where the page has none

    void PageLoad();
    void NextClick();

protected:
    void load() override { PageLoad(); }

private:
    const int m_number;
    FormLabel *m_Label2;
    CommandButton *m_Command1;
    std::array<QRadioButton *, 3> m_Option{};
    qint16 m_WrongAttempts = 0;
};
