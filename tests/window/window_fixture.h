// SPDX-License-Identifier: GPL-3.0-or-later
// One freshly built main window per test.
#pragma once

#include "app/window/mainwindow.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { window = std::make_unique<MainWindow>(); }
    void TearDown() override { window.reset(); }

    QWidget* find(const char* name) const
    {
        return window->findChild<QWidget*>(QString::fromLatin1(name));
    }
    // Shows the window and lets the platform activate it.
    void showWindow()
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());  // not every platform activates
        QApplication::processEvents();
    }

    std::unique_ptr<MainWindow> window;
};
