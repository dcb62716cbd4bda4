#pragma once

#include <QEvent>

// The delayed pick a client posts to the canvas window: after the delay, a pick at the
// posted event number. Posted, not sent, so that it waits behind what the window has queued.
class PostedPick : public QEvent {
public:
    // The first user event number plus 5.
    static constexpr QEvent::Type type = static_cast<QEvent::Type>(QEvent::User + 5);

    PostedPick(int number, int milliseconds)
        : QEvent(type), number(number), milliseconds(milliseconds) {}

    const int number;
    const int milliseconds;
};

// seconds × 1000, cut toward zero (0.0015 gives 1) and held to what a delay can be.
int delayInMilliseconds(float seconds);
