// Loads the engine's help file by its bare name, wherever this runs, and prints its first head.
#include <iostream>
#include <korvi/Tomeo.h>

int main() {
    HelpMgr::SetFile("Korvi.hlp");
    if (!HelpMgr::mainHelp.Load())
        return 1;
    std::cout << HelpMgr::mainHelp.Topics()
              << " topics, the first: " << HelpMgr::mainHelp.GetHead(0) << '\n';
    return 0;
}
