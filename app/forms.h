#pragma once

#include "app/formname.h"

#include <QObject>

#include <array>
#include <memory>

class FormWindow;
class QuestionPage;
class ResultPage;

// The global instances of the eleven windows. Each window is created on its
// first use, built from its definition and loaded (its load handler run to the
// end) before that use goes on; from then on its name always yields that same
// window until the program ends. One Forms object lives for the whole run.
class Forms : public QObject
{
    Q_OBJECT

public:
    Forms();
    ~Forms() override;

    static Forms &instance();

    FormWindow &window(FormName name);
    QuestionPage &page(FormName name);
    ResultPage &result();

    // The window if it exists already; never creates one.
    FormWindow *existing(FormName name) const;

    // Creates and shows the first question page.
    void start();
    // Ends the program at once: every window goes, and no handler runs after.
    void end(int status = 0);
    bool hasEnded() const { return m_ended; }

Q_SIGNALS:
    void loaded(FormName name);
    void ended(int status);

private:
    std::array<std::unique_ptr<FormWindow>, FormCount> m_windows;
    bool m_ended = false;
};
