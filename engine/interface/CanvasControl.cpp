#include "engine/interface/CanvasControl.h"

#include "engine/interaction/Engine.h"
#include "engine/presentation/Canvas.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

// The frame draws its border and the canvas image covers the contents: the background that
// Qt would fill first never shows.
CanvasControl::CanvasControl(QWidget& parent) : QFrame(&parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasControl::attach(Engine& shown) {
    engine = &shown;
    presented = false;
    update();
}

VX CanvasControl::canvasPoint(QPoint position) const {
    const QRect area = contentsRect();
    return VX{position.x() - area.left(), area.height() - (position.y() - area.top())};
}

void CanvasControl::showChanged(const QRegion& changed) {
    update(changed.translated(contentsRect().topLeft()) & contentsRect());
}

bool CanvasControl::fitCanvas() {
    Canvas* canvas = engine->canvas();
    const VX size{contentsRect().width(), contentsRect().height()};
    if (canvas == nullptr || (canvas->clientSize().x == size.x && canvas->clientSize().y == size.y))
        return false;
    canvas->resize(size);
    return true;
}

// The canvas holds the picture as the last presentation or drag step left it; only a new
// size, or no presentation yet, asks for one here.
void CanvasControl::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (engine != nullptr && (fitCanvas() || !presented)) {
        presented = true;
        engine->present(true);
    }
    const Canvas* canvas = engine != nullptr ? engine->canvas() : nullptr;
    QPainter painter(this);
    const QPoint corner = contentsRect().topLeft();
    for (const QRect& area : event->region() & contentsRect()) {
        if (canvas == nullptr)
            painter.fillRect(area, palette().window());
        else
            painter.drawImage(area.topLeft(), canvas->image(), area.translated(-corner));
    }
}

// A press on the frame picks at the nearest canvas pixel: a point left of the canvas would
// read as a key or a posted event.
void CanvasControl::mousePressEvent(QMouseEvent* event) {
    const QRect area = contentsRect();
    const QPoint p = event->position().toPoint();
    const QPoint inside(std::clamp(p.x(), area.left(), area.right()),
                        std::clamp(p.y(), area.top(), area.bottom()));
    emit pressed(event->button(), canvasPoint(inside), event->globalPosition().toPoint());
}

void CanvasControl::mouseMoveEvent(QMouseEvent* event) {
    emit moved(canvasPoint(event->position().toPoint()));
}

void CanvasControl::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->button());
}
