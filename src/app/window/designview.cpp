// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/designview.h"

#include <QKeyEvent>

DesignView::DesignView(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    auto* page = new QWidget;
    // The page is the form's client area: its controls' parent bears the
    // form's name, as in the design.
    page->setObjectName(QStringLiteral("Form1"));
    page->setAutoFillBackground(true);
    setWidget(page);
    viewport()->setBackgroundRole(QPalette::Window);
}

void DesignView::setExtent(QSize extent)
{
    page()->setMinimumSize(extent);
}

void DesignView::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}
