#pragma once

#include "core/Vertex.h"

#include <QFrame>

class Engine;

// The control that shows an engine's canvas in the canvas window. Its contents area is the
// canvas: it keeps the canvas the size of that area, has the picture presented again when
// the area's size changed, and copies the canvas to the screen when painted. Mouse events
// arrive as canvas points, y upward from the area's bottom edge.
class CanvasControl : public QFrame {
    Q_OBJECT

public:
    explicit CanvasControl(QWidget& parent);

    // From now on the control shows the canvas of engine, which outlives it.
    void attach(Engine& engine);

    // The canvas point of a position in the control: x from the contents area's left edge,
    // y up from its bottom edge (a position on its top row gives its height).
    VX canvasPoint(QPoint position) const;
    // Copies the pixels of the canvas image that changed to the screen.
    void showChanged(const QRegion& changed);

signals:
    void pressed(Qt::MouseButton button, VX point, QPoint globalPosition);
    void moved(VX point);
    void released(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Fits the canvas to the contents area; true when its size changed.
    bool fitCanvas();

    Engine* engine = nullptr;
    bool presented = false;
};
