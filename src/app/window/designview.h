// SPDX-License-Identifier: GPL-3.0-or-later
// The window's client area: the design's controls on one page that scroll
// bars move when the design scale makes it larger than the window, as a
// document viewer does.
#pragma once

#include <QScrollArea>

class DesignView : public QScrollArea {
public:
    explicit DesignView(QWidget* parent);
    // The page the controls lie on; at least the window's client area.
    QWidget* page() const { return widget(); }
    // The part of the page that must be reachable: scroll bars appear when
    // the client area is smaller.
    void setExtent(QSize extent);

protected:
    // Arrow and page keys are the lesson's commands, never scrolling.
    void keyPressEvent(QKeyEvent* event) override;
};
