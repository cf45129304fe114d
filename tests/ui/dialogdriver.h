// Driving Qt's own file dialog (the window tests ask for it instead of the desktop's) as a person
// does: wait for it to open, type a name or a path, press Return, and answer the question before
// a file is replaced.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace DialogDriver {

// The file dialog that is open now; none when none opens within a few seconds.
inline QFileDialog *waitForDialog()
{
    QFileDialog *dialog = nullptr;
    const bool open = QTest::qWaitFor([&dialog] {
        dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        return dialog && dialog->isVisible();
    }, 20000);
    return open ? dialog : nullptr;
}

// Replaces the name in the dialog's name field by `text`, key by key, and presses Return.
inline void typeAndAccept(QFileDialog *dialog, const QString &text)
{
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QWidget *target = name ? static_cast<QWidget *>(name) : dialog;
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text) {
        // QTest types ASCII only; a letter beyond it is its key with its text, as a keyboard sends.
        const char32_t upper = c.toUpper().unicode();
        const auto key = upper < 0x100 ? Qt::Key(upper) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, target, key, QString(c), Qt::NoModifier);
    }
    QTest::keyClick(target, Qt::Key_Return);
}

// Answers the next question box (the dialog's "replace?") with the button, by a click, as soon as
// it shows. The box runs its own event loop, so the answer is set up before the key that asks.
inline void answerWhenAsked(QMessageBox::StandardButton answer, bool *asked)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, asked] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        *asked = true;
        poll->deleteLater();
        QTest::mouseClick(box->button(answer), Qt::LeftButton);
    });
    poll->start();
}

} // namespace DialogDriver
