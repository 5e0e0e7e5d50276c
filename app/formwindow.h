#pragma once

#include "app/runtime.h"

#include <QWidget>

class CommandButton;
class FormLabel;
class QLabel;
class QRadioButton;

// One top-level window of the quiz, built once from its definition: a caption,
// a fixed client size and controls placed in twips. The window is created and
// loaded by Forms on its first use; showing it never blocks, and hiding it keeps
// everything it holds.
class FormWindow : public QWidget
{
    Q_OBJECT

public:
    FormWindow(const QString &caption, Runtime::TwipsSize clientSize);

    void showForm();
    void hideForm();

protected:
    // The load handler, run once when the window is created, before it is first shown.
    virtual void load() = 0;

    FormLabel *addLabel(const QString &name, Runtime::TwipsRect rect, Runtime::FontDef font,
                        Runtime::TextColour colour, const QString &text = {});
    CommandButton *addCommandButton(const QString &name, Runtime::TwipsRect rect,
                                    Runtime::FontDef font, const QString &text);
    QRadioButton *addOptionButton(const QString &name, Runtime::TwipsRect rect);
    QLabel *addPictureBox(const QString &name, Runtime::TwipsRect rect, const QString &picture);

    // The control that holds the focus whenever the window is shown.
    void setFirstFocus(QWidget *widget);

    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void placeInScreenCentre(QMargins frame);
    void followFrame();

    QWidget *m_firstFocus = nullptr;
    bool m_placed = false;
    QMargins m_placedFrame; // the frame the window was centred with

    friend class Forms;
};
