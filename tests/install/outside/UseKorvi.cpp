// Runs one statement on the installed engine and prints what the engine answers.
#include <iostream>
#include <korvi/KVIfc.h>

int main() {
    KVIfc korvi;
    korvi.Clear();
    korvi.RequestQ("root box 1;");
    // Reading the response path to its end runs the queued request.
    while (!korvi.ResponseQ().IsBlank())
        continue;
    for (String answer = korvi.ResultQ(); !answer.IsBlank(); answer = korvi.ResultQ())
        std::cout << answer << '\n';
    return korvi.RunOK() ? 0 : 1;
}
