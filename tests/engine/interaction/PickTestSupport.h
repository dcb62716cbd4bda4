#pragma once

#include "engine/interaction/Correlation.h"
#include "engine/model/ResponsePath.h"
#include "tests/engine/presentation/PictureTestSupport.h"

#include <string>
#include <vector>

// A picture on the 400 × 300 canvas, picked as the canvas dialog picks it.
class PickTest : public PictureTest {
protected:
    // A new picture of the statements alone.
    void rebuild(const std::vector<std::string>& statements) {
        space.subpics.Clear();
        space.root = space.newSubPic("root");
        for (const std::string& statement : statements)
            run({statement});
    }

    std::string pickAt(VX p) {
        correlationPhase(space, p);
        return values();
    }

    // The path as the client reads it from pathPos: the values, separated by " | ".
    std::string values() const { return joined(false); }
    // The same as "key:value".
    std::string elements() const { return joined(true); }

private:
    std::string joined(bool keys) const {
        std::string text;
        for (const List::Node* node = space.pathPos; node; node = node->next) {
            const PathElem& e = ResponsePath::elementOf(node);
            text += (text.empty() ? "" : " | ") +
                    (keys ? std::string(e.key.c_str()) + ":" : std::string()) + e.value.c_str();
        }
        return text;
    }
};
