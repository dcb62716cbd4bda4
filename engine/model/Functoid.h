#pragma once

// A function object run over the elements of a collection: onStart, then onItem for each
// element in order until it answers false, then onFinish.
template <typename T>
class Functoid {
public:
    virtual ~Functoid() = default;
    // Handles one element; false stops the walk.
    virtual bool onItem(T& item) = 0;
    // Before the first element.
    virtual void onStart() {}
    // After the walk, stopped or not.
    virtual void onFinish() {}
};
