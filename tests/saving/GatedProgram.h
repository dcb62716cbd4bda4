#pragma once

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// How a program runs: environment settings ("NAME=value") beside this process's own, the
// umask, and whether root gives up its rights first, to meet the permission bits as a user.
struct ProgramSettings {
    std::vector<std::string> environment = {};
    mode_t umask = 022;
    bool asNobody = false;
};

// Whether the settings give the variable ("NAME=value") of that name a value.
inline bool setsVariable(const std::vector<std::string>& settings, const std::string& variable) {
    const std::string name = variable.substr(0, variable.find('=') + 1);
    for (const std::string& setting : settings)
        if (setting.starts_with(name))
            return true;
    return false;
}

// How a program ended: its exit status (-1 when a signal ended it) and all it wrote.
struct ProgramEnd {
    int status;
    std::string output;
};

// A program started in a child process that waits at the gate until go(), so that a test
// knows its process id before it runs, and can set up what it will meet or kill it.
// This process must have one thread, since the child runs code of it before exec.
class GatedProgram {
public:
    static constexpr uid_t nobody = 65534;

    GatedProgram(const std::vector<std::string>& command, const std::string& workingFolder,
                 const ProgramSettings& settings = {})
        : environment(environmentWith(settings.environment)) {
        const std::vector<char*> argv = pointersTo(command), envp = pointersTo(environment);
        if (pipe2(gate, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
            return;
        child = fork();
        if (child == 0)
            runInChild(argv, envp, workingFolder, settings);
        close(gate[0]);
        close(output[1]);
    }
    ~GatedProgram() {
        if (child > 0 && !ended)
            kill();
        close(gate[1]);
        close(output[0]);
    }
    GatedProgram(const GatedProgram&) = delete;
    GatedProgram& operator=(const GatedProgram&) = delete;

    pid_t pid() const { return child; }
    bool started() const { return child > 0; }

    void go() {
        const char open = 'g';
        [[maybe_unused]] const ssize_t sent = write(gate[1], &open, 1);
    }

    ProgramEnd wait() {
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) != 0;)
            if (got > 0)
                text.append(buffer, size_t(got));
            else if (errno != EINTR)
                break;
        int status = 0;
        waitpid(child, &status, 0);
        ended = true;
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
    }

    ProgramEnd kill() {
        ::kill(child, SIGKILL);
        return wait();
    }

private:
    [[noreturn]] void runInChild(const std::vector<char*>& argv, const std::vector<char*>& envp,
                                 const std::string& workingFolder,
                                 const ProgramSettings& settings) {
        char open = 0;
        dup2(output[1], 1);
        dup2(output[1], 2);
        if (read(gate[0], &open, 1) != 1 || chdir(workingFolder.c_str()) != 0)
            _exit(126);
        umask(settings.umask);
        if (settings.asNobody && getuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setresgid(nobody, nobody, nobody) != 0 ||
             setresuid(nobody, nobody, nobody) != 0))
            _exit(126);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }

    // This process's environment with the settings in place of its variables of their names.
    static std::vector<std::string> environmentWith(const std::vector<std::string>& settings) {
        std::vector<std::string> environment = settings;
        for (char** variable = environ; *variable; ++variable)
            if (!setsVariable(settings, *variable))
                environment.push_back(*variable);
        return environment;
    }

    static std::vector<char*> pointersTo(const std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (const std::string& text : texts)
            pointers.push_back(const_cast<char*>(text.c_str()));
        pointers.push_back(nullptr);
        return pointers;
    }

    const std::vector<std::string> environment;
    int gate[2] = {-1, -1};
    int output[2] = {-1, -1};
    pid_t child = -1;
    bool ended = false;
};
