#pragma once

#include <functional>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

// The controls of the open canvas window that tests drive: the canvas control, whose
// contents area is the canvas, and the key field.
struct CanvasWindowControls {
    QDialog* dialog = nullptr;
    QWidget* canvas = nullptr;
    QLineEdit* keyField = nullptr;
};

// Calls open, which runs the canvas window modally (KVIfc::DoCanvas, or a client's start),
// runs body in the window once it is shown, and ends the window after body, as Close does
// (asking nobody).
inline void inCanvasWindow(CanvasWindowControls& controls, const std::function<void()>& open,
                           const std::function<void()>& body) {
    QTimer::singleShot(0, [&] {
        controls.dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        controls.canvas = controls.dialog->findChild<QWidget*>("canvas");
        controls.keyField = controls.dialog->findChild<QLineEdit*>("key");
        EXPECT_TRUE(QTest::qWaitForWindowExposed(controls.dialog));
        body();
        controls.dialog->done(QDialog::Rejected);
    });
    open();
}
