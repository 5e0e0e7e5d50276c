#include "app/formwindow.h"

#include "app/commandbutton.h"
#include "app/formlabel.h"
#include "app/forms.h"

#include <QCloseEvent>
#include <QImageReader>
#include <QLabel>
#include <QMoveEvent>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

namespace {
// The frame that the desktop put around the last window shown; all windows of
// the quiz get the same kind of frame, so it stands in for a window's own frame
// until that is known.
QMargins s_frameMargins;
} // namespace

FormWindow::FormWindow(const QString &caption, Runtime::TwipsSize clientSize)
{
    setWindowTitle(caption);
    // The controls stand where the definition puts them, so the window keeps its size.
    setFixedSize(clientSize.toPixels());
}

void FormWindow::showForm()
{
    const bool firstShowing = !m_placed;
    if (firstShowing) {
        m_placedFrame = s_frameMargins;
        placeInScreenCentre(m_placedFrame);
    }
    if (m_firstFocus)
        m_firstFocus->setFocus(Qt::OtherFocusReason);
    show();
    if (firstShowing) {
        m_placed = true;
        followFrame();
    }
    activateWindow();
}

void FormWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // A window manager puts its frame round a window only some time after the
    // window is shown; the window learns of the frame from the move that follows.
    if (m_placed)
        followFrame();
}

void FormWindow::followFrame()
{
    // No frame known is no news: the window manager may not have framed the window yet.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull() || frame == m_placedFrame)
        return;
    m_placedFrame = frame;
    s_frameMargins = frame;
    placeInScreenCentre(frame);
}

void FormWindow::hideForm() { hide(); }

void FormWindow::placeInScreenCentre(QMargins frame)
{
    const QScreen *target = screen();
    if (!target)
        return;
    // The frame is counted in, so that the whole window, title bar and all, stands centred.
    const QRect available = target->availableGeometry();
    const QSize outer = size().grownBy(frame);
    move(available.left() + (available.width() - outer.width()) / 2,
         available.top() + (available.height() - outer.height()) / 2);
}

FormLabel *FormWindow::addLabel(const QString &name, Runtime::TwipsRect rect, Runtime::FontDef font,
                                Runtime::TextColour colour, const QString &text)
{
    auto *label = new FormLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(rect.toPixels());
    label->setFont(Runtime::formFont(font));
    label->setAlignment(Qt::AlignCenter);
    if (colour == Runtime::TextColour::Black) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    return label;
}

CommandButton *FormWindow::addCommandButton(const QString &name, Runtime::TwipsRect rect,
                                            Runtime::FontDef font, const QString &text)
{
    auto *button = new CommandButton(text, this);
    button->setObjectName(name);
    button->setGeometry(rect.toPixels());
    button->setFont(Runtime::formFont(font));
    return button;
}

QRadioButton *FormWindow::addOptionButton(const QString &name, Runtime::TwipsRect rect)
{
    auto *option = new QRadioButton(this);
    option->setObjectName(name);
    option->setGeometry(rect.toPixels());
    return option;
}

QLabel *FormWindow::addPictureBox(const QString &name, Runtime::TwipsRect rect,
                                  const QString &picture)
{
    auto *box = new QLabel(this);
    box->setObjectName(name);
    box->setGeometry(rect.toPixels());
    // Drawn unscaled from the top-left corner; whatever passes the box is cut off.
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The pictures are bitmaps: reading them as such spares loading the other image formats.
    QImageReader reader(picture, "bmp");
    reader.setAutoDetectImageFormat(false);
    box->setPixmap(QPixmap::fromImage(reader.read()));
    return box;
}

void FormWindow::setFirstFocus(QWidget *widget)
{
    m_firstFocus = widget;
    widget->setFocus(Qt::OtherFocusReason);
}

void FormWindow::paintEvent(QPaintEvent * /*event*/)
{
    // Drawn before the controls, so beneath them all: the texts wider than their
    // labels, which the labels leave to the window.
    QPainter painter(this);
    for (const FormLabel *label : findChildren<FormLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->isVisible() && !label->textFits())
            label->drawWholeText(painter);
    }
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    // Closing any window from its frame ends the quiz, as the exit button does;
    // otherwise the hidden pages would keep the program running with nothing on screen.
    event->accept();
    Forms::instance().end();
}
