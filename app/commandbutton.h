#pragma once

#include <QPushButton>

// A push button that a top-level window outside a dialog can press from the
// keyboard: Enter and Return press it while it has the focus, as the space bar does.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(const QString &text, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
