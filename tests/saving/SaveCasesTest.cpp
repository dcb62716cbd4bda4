// The cases a save must survive, met by every program that saves a file through
// replaceFile: game files, tomeo-pack's help files and korvi's pictures. Each saver runs
// as a program, so that it can be run as another user, raced and killed.
#include "saving/ReplaceFile.h"
#include "tests/saving/GatedProgram.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <random>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <system_error>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

// A file that is missing or cannot be opened gives the empty text, so a comparison with expected
// content fails instead of throwing.
std::string textOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that ends with the statement, so the file is written out and closed
// before a program is started to read it.
void writeText(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every entry below the folder, by its path from there, links not followed.
Names entriesOf(const std::string& folder) {
    Names names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        names.push_back(entry.path().lexically_relative(folder).string());
    // The iterator gives the entries in no fixed order, so they are sorted to be comparable with a
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

// Removes the folder with all in it, also what a read-only folder holds.
void removeFolder(const std::string& folder) {
    // Errors are swallowed because the fixture's destructor calls this, and an exception leaving a
    // destructor ends the program.
    std::error_code ignored;
    // A folder gets its rights when it is met, before the increment steps into it, so what it
    // holds can then be listed and removed. Links are passed over because a change of permissions
    // would follow them to their target.
    for (fs::recursive_directory_iterator entry(folder, ignored), end; entry != end;
         entry.increment(ignored))
        if (entry->is_directory(ignored) && !entry->is_symlink(ignored))
            fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(folder, ignored);
}

// A program that saves: the command that puts version v of its content at path, which
// first writes what the command reads into the folder for inputs.
struct Saver {
    const char* name;
    // The result is the argument list for the process, the program's path first. Input files carry
    // the version in their names, so two saves of different versions can run at once without
    // sharing one.
    Names (*command)(const std::string& inputs, const std::string& path, int version);
};

std::string versionText(int version) {
    return "version " + std::to_string(version);
}

// This program gets the version as an argument and needs no input file.
Names gameFileSave(const std::string&, const std::string& path, int version) {
    return {SAVE_GAMES_PATH, path, std::to_string(version)};
}

// Lines enough that a pack takes long enough to be interrupted halfway.
Names helpFilePack(const std::string& inputs, const std::string& path, int version) {
    const std::string text = inputs + "/help-" + std::to_string(version) + ".txt";
    std::string plain = "#a Alpha\nSee Beta, alpha.\n#b Beta\nSee Alpha, beta.\n";
    for (int line = 0; line < 2000; ++line)
        plain += versionText(version) + ", line " + std::to_string(line) + "\n";
    writeText(text, plain);
    return {TOMEO_PACK_PATH, "pack", text, path};
}

// The number of statements serves the same end as the lines of the help file: the run has to last
// long enough for a kill to land inside it.
Names pictureSave(const std::string& inputs, const std::string& path, int version) {
    const std::string script = inputs + "/picture-" + std::to_string(version) + ".kvm";
    std::string statements;
    for (int line = 0; line < 1000; ++line)
        statements += "A +text 0j" + std::to_string(line) + " \"" + versionText(version) + "\";\n";
    writeText(script, statements);
    return {KORVI_PATH, script, "--save", path};
}

// The suites at the end of the file run their tests once per entry. The name becomes part of the
// test's name, so it must be unique and made of letters, digits and underscores.
const Saver savers[] = {
    {"GameFile", gameFileSave},
    {"TomeoPack", helpFilePack},
    {"KorviSave", pictureSave},
};

bool isRoot() {
    return geteuid() == 0;
}

// The files a save meets, in a folder of their own.
class Files {
public:
    explicit Files(std::string folder) : folder(std::move(folder)) {}

    std::string path(const std::string& name) const { return folder + "/" + name; }
    std::string text(const std::string& name) const { return textOf(path(name)); }
    void write(const std::string& name, const std::string& bytes) const {
        writeText(path(name), bytes);
    }
    void link(const std::string& name, const std::string& target) const {
        fs::create_symlink(target, path(name));
    }
    // A name that is no link gives the empty text, so a link replaced by a plain file shows up as
    // a wrong target and not as an exception.
    std::string linkTarget(const std::string& name) const {
        std::error_code noLink;
        return fs::read_symlink(path(name), noLink).string();
    }
    void makeFolder(const std::string& name) const { fs::create_directory(path(name)); }
    void makePipe(const std::string& name) const { mkfifo(path(name).c_str(), 0644); }
    // Unlike the mode given when a file is created, the one set by chmod is not reduced by the
    // umask.
    void setMode(const std::string& name, mode_t mode) const { chmod(path(name).c_str(), mode); }
    // A link is described itself, not what it points to. If the call fails, the status stays all
    // zero.
    struct stat statusOf(const std::string& name) const {
        struct stat status {};
        lstat(path(name).c_str(), &status);
        return status;
    }
    // The mask drops the file type and keeps the permission bits with the set-user-id,
    // set-group-id and sticky bits.
    mode_t modeOf(const std::string& name) const { return statusOf(name).st_mode & 07777; }
    // Root gives the file to nobody, so that keeping another owner is tested.
    void giveToNobody(const std::string& name) const {
        // Another user may not give files away, so without root the owner stays the one who runs
        // the test, and the checks expect that.
        if (isRoot()) {
            ASSERT_EQ(lchown(path(name).c_str(), GatedProgram::nobody, GatedProgram::nobody), 0);
        }
    }
    Names entries() const { return entriesOf(folder); }

    const std::string folder;
};

// A process that has ended, whose id no running process has.
pid_t endedProcess() {
    // The child ends with _exit so that it neither runs this process's exit handlers nor writes
    // out its buffered output again. Until waitpid has collected it, its id would still count as
    // an existing process.
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// One case: what the save meets, made once the saver's process id is known, and the entries
// the folder must hold afterwards; whether the save is refused and why (a part of the
// reason), or where the new content lands; and what else must hold.
struct Case {
    const char* what;
    // This path and landsAt are counted from the files folder.
    std::string savedAt;
    std::function<Names(const Files&, pid_t saver)> arrange;
    // Null means that the save must succeed, and landsAt is then read and compared. With a reason
    // given, landsAt is not used and stays empty.
    const char* refusal;
    std::string landsAt;
    std::function<void(const Files&)> check = [](const Files&) {};
    ProgramSettings settings = {};
};

std::vector<Case> cases() {
    // 251 + 4 makes 255 bytes, the longest name that common Linux file systems take. A temporary
    // name made by adding to this one could not be created.
    const std::string longName = std::string(251, 'n') + ".txt";
    // Returns the arranging step for an old file of that mode. The mode is captured by value,
    // since the step is stored in a Case and runs long after this call.
    const auto oldFileOfMode = [](mode_t mode) {
        return [mode](const Files& files, pid_t) {
            files.write("games.txt", "old");
            files.setMode("games.txt", mode);
            files.giveToNobody("games.txt");
            return Names{"games.txt"};
        };
    };
    // Counterpart of oldFileOfMode for the time after the save. Under root the new file must still
    // belong to nobody, although root ran the save.
    const auto keepsMode = [](mode_t mode) {
        return [mode](const Files& files) {
            EXPECT_EQ(files.modeOf("games.txt"), mode);
            const uid_t owner = isRoot() ? GatedProgram::nobody : geteuid();
            EXPECT_EQ(files.statusOf("games.txt").st_uid, owner);
        };
    };
    // The names an arranging step returns are those expected after the save, not those it made. A
    // file that the save has to create is therefore listed without being written, and one that the
    // save has to remove is written without being listed.
    return {
        {"a symbolic link", "link.txt",
         [](const Files& files, pid_t) {
             // Renaming a new file over link.txt would replace the link and leave the old content
             // in real.txt. The save has to reach the target, and the link has to stay.
             files.write("real.txt", "old");
             files.link("link.txt", "real.txt");
             return Names{"link.txt", "real.txt"};
         },
         nullptr, "real.txt",
         [](const Files& files) { EXPECT_EQ(files.linkTarget("link.txt"), "real.txt"); }},
        {"a chain of links, one relative to its own folder", "link.txt",
         [](const Files& files, pid_t) {
             files.write("real.txt", "old");
             files.makeFolder("sub");
             // The target counts from sub, where this link stands. Taken from the folder above, it
             // would name a file outside the files folder.
             files.link("sub/inner.txt", "../real.txt");
             files.link("link.txt", "sub/inner.txt");
             return Names{"link.txt", "real.txt", "sub", "sub/inner.txt"};
         },
         nullptr, "real.txt",
         [](const Files& files) {
             EXPECT_EQ(files.linkTarget("link.txt"), "sub/inner.txt");
             EXPECT_EQ(files.linkTarget("sub/inner.txt"), "../real.txt");
         }},
        {"a link to a file that does not exist yet", "link.txt",
         [](const Files& files, pid_t) {
             files.link("link.txt", "new.txt");
             return Names{"link.txt", "new.txt"};
         },
         nullptr, "new.txt",
         [](const Files& files) {
             EXPECT_EQ(files.linkTarget("link.txt"), "new.txt");
             // 0666 without the bits of the umask 022, the default of the settings, is 0644. With
             // the umask 027 of a later case it is 0640.
             EXPECT_EQ(files.modeOf("new.txt"), 0644u);
         }},
        {"a private file (mode 600) of another owner", "games.txt", oldFileOfMode(0600), nullptr,
         "games.txt", keepsMode(0600)},
        {"mode 640", "games.txt", oldFileOfMode(0640), nullptr, "games.txt", keepsMode(0640)},
        {"mode 755", "games.txt", oldFileOfMode(0755), nullptr, "games.txt", keepsMode(0755)},
        {"a new file under the umask 027",
         "games.txt",
         [](const Files&, pid_t) { return Names{"games.txt"}; },
         nullptr,
         "games.txt",
         [](const Files& files) { EXPECT_EQ(files.modeOf("games.txt"), 0640u); },
         {.umask = 027}},
        {"a read-only file (mode 444)", "games.txt", oldFileOfMode(0444), "Permission denied", "",
         [](const Files& files) {
             // A rename needs rights on the folder alone, and root may write whatever the mode
             // says. Neither may carry the save past the file's own mode, so the refusal is
             // expected for root as well.
             EXPECT_EQ(files.text("games.txt"), "old");
             EXPECT_EQ(files.modeOf("games.txt"), 0444u);
         }},
        {"a file with another name (a hard link)", "games.txt",
         [](const Files& files, pid_t) {
             files.write("games.txt", "old");
             fs::create_hard_link(files.path("games.txt"), files.path("other.txt"));
             return Names{"games.txt", "other.txt"};
         },
         "hard links", "",
         [](const Files& files) {
             EXPECT_EQ(files.text("games.txt"), "old");
             // A new file put under one name would leave the other name with the old content. The
             // equal inode numbers show that both still mean one file.
             EXPECT_EQ(files.statusOf("games.txt").st_ino, files.statusOf("other.txt").st_ino);
         }},
        {"a user's files under the old and the new temporary names", "games.txt",
         [](const Files& files, pid_t) {
             files.write("games.txt", "old");
             files.write("games.txt.saving", "mine");
             // a process that still runs, as a save going on would
             files.write(temporaryName("games.txt", getpid(), 0), "mine too");
             // Both files are expected to stay, although their names look like those of temporary
             // files.
             return Names{"games.txt", "games.txt.saving", temporaryName("games.txt", getpid(), 0)};
         },
         nullptr, "games.txt",
         [](const Files& files) {
             EXPECT_EQ(files.text("games.txt.saving"), "mine");
             EXPECT_EQ(files.text(temporaryName("games.txt", getpid(), 0)), "mine too");
         }},
        {"links planted at the temporary names", "games.txt",
         [](const Files& files, pid_t saver) {
             files.write("games.txt", "old");
             files.write("victim.txt", "victim");
             files.link("games.txt.saving", "victim.txt");
             // The saver is still waiting, so links can be laid at the very names it would take
             // for the numbers 0 and 1. Opening one as an ordinary file would overwrite victim.txt
             // or create planted.txt. The check finds the first, and the list of entries, which
             // lacks planted.txt, the second.
             files.link(temporaryName("games.txt", saver, 0), "victim.txt");
             files.link(temporaryName("games.txt", saver, 1), "planted.txt");
             return Names{"games.txt", "games.txt.saving", "victim.txt",
                          temporaryName("games.txt", saver, 0),
                          temporaryName("games.txt", saver, 1)};
         },
         nullptr, "games.txt",
         [](const Files& files) {
             EXPECT_TRUE(files.text("victim.txt") == "victim") << "written through a link";
         }},
        {"what killed saves of this file and of another left", "games.txt",
         [](const Files& files, pid_t) {
             // The half files of games.txt are missing from the returned list, so this save must
             // remove them, even across the gap between the numbers 0 and 3. The one of other.txt
             // must stay.
             const pid_t killed = endedProcess();
             files.write("games.txt", "old");
             files.write(temporaryName("games.txt", killed, 0), "half");
             files.write(temporaryName("games.txt", killed, 3), "half");
             files.write(temporaryName("other.txt", killed, 0), "half of another");
             return Names{"games.txt", temporaryName("other.txt", killed, 0)};
         },
         nullptr, "games.txt"},
        {"a name of 255 bytes", longName,
         [longName](const Files&, pid_t) { return Names{longName}; }, nullptr, longName},
        {"a read-only folder",
         "folder/games.txt",
         [](const Files& files, pid_t) {
             files.makeFolder("folder");
             files.write("folder/games.txt", "old");
             files.giveToNobody("folder/games.txt");
             files.giveToNobody("folder");
             // The write permission goes last, because the file has to be put into the folder
             // first. The saver runs as nobody, who owns both here when the test runs as root, so
             // what stops it is the folder's missing write bit.
             files.setMode("folder", 0555);
             return Names{"folder", "folder/games.txt"};
         },
         "Permission denied",
         "",
         [](const Files& files) { EXPECT_EQ(files.text("folder/games.txt"), "old"); },
         {.asNobody = true}},
        {"TMPDIR naming a missing folder",
         "games.txt",
         [](const Files&, pid_t) { return Names{"games.txt"}; },
         nullptr,
         "games.txt",
         [](const Files&) {},
         {.environment = {"TMPDIR=/nonexistent/tmp"}}},
        {"a pipe in place of the file", "games.txt",
         [](const Files& files, pid_t) {
             // Opening a pipe for writing waits for a reader, and none comes here, so a save that
             // opened it would hang. One that renamed over it would fail the check of the file
             // type.
             files.makePipe("games.txt");
             return Names{"games.txt"};
         },
         "not a regular file", "",
         [](const Files& files) { EXPECT_TRUE(S_ISFIFO(files.statusOf("games.txt").st_mode)); }},
    };
}

// A folder of the test's own: inputs/ for what the savers read and their logs, files/ where
// they save, tmp/ their TMPDIR, which must stay empty, and runtime/ their XDG_RUNTIME_DIR.
class SaveCase : public testing::TestWithParam<Saver> {
protected:
    SaveCase() {
        for (const std::string& folder : {inputs(), files.folder, tmp(), runtime()})
            fs::create_directory(folder);
        // Qt expects a runtime folder that its owner alone can use.
        fs::permissions(runtime(), fs::perms(0700));
        // The user nobody must reach the files and write its logs.
        fs::permissions(root, fs::perms(0755));
        // mkdtemp made the root folder with mode 0700, and create_directory follows the umask, so
        // these modes have to be set afterwards.
        fs::permissions(inputs(), fs::perms(0777));
    }
    ~SaveCase() override {
        // This must come before the removal. In the destructor it covers each test of the fixture,
        // also one that an assertion ended early.
        EXPECT_EQ(entriesOf(tmp()), Names()) << "a saver left files in TMPDIR";
        removeFolder(root);
    }

    std::string inputs() const { return root + "/inputs"; }
    std::string tmp() const { return root + "/tmp"; }
    std::string runtime() const { return root + "/runtime"; }

    // Writes the inputs of the command and forks the saver, which then waits until the caller
    // calls go. The settings are taken by value, so the variables added here do not reach the
    // caller's copy. A variable that a case sets itself is kept, as the missing TMPDIR is.
    std::unique_ptr<GatedProgram> startSave(const std::string& path, int version,
                                            ProgramSettings settings = {}) {
        // korvi makes a runtime folder in TMPDIR, which a killed run leaves, unless it has one
        for (const std::string& variable : {"TMPDIR=" + tmp(), "XDG_RUNTIME_DIR=" + runtime()})
            if (!setsVariable(settings.environment, variable))
                settings.environment.push_back(variable);
        return std::make_unique<GatedProgram>(GetParam().command(inputs(), path, version), inputs(),
                                              settings);
    }

    ProgramEnd save(const std::string& path, int version, const ProgramSettings& settings = {}) {
        const std::unique_ptr<GatedProgram> saver = startSave(path, version, settings);
        saver->go();
        return saver->wait();
    }

    // What a save of the version writes, saved once where nothing is in its way.
    const std::string& content(int version) {
        // The saver produces its own reference, so the tests need not know any file format. This
        // relies on a saver writing the same bytes for the same version each time. The file lies
        // in the inputs folder, where it does not disturb the entries that the tests compare.
        if (!contents.contains(version)) {
            const std::string path = inputs() + "/saved-" + std::to_string(version);
            EXPECT_EQ(save(path, version).status, 0);
            contents[version] = textOf(path);
        }
        return contents[version];
    }

    // A case may leave a folder without write permission, which removeFolder can clear as well.
    void emptyFiles() {
        removeFolder(files.folder);
        fs::create_directory(files.folder);
    }

    static std::string newFolder() {
        // mkdtemp writes its choice over the six X, so it needs the string's own writable
        // characters. It picks the name and makes the folder in one step, so test processes
        // running side by side get different ones.
        std::string pattern = (fs::temp_directory_path() / "saving-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), pattern);
        return pattern;
    }

    // Must stay declared before files, because members are initialized in this order and files
    // takes its path from root.
    const std::string root = newFolder();
    const Files files{root + "/files"};
    std::map<int, std::string> contents;
};

std::string nameOf(const testing::TestParamInfo<Saver>& info) {
    return info.param.name;
}

// GoogleTest finds this function by the type of its argument and uses it in messages, where it
// would otherwise print the bytes of the struct.
void PrintTo(const Saver& saver, std::ostream* out) {
    *out << saver.name;
}

TEST_P(SaveCase, KeepsWhatSurroundsTheFileOrRefusesWithTheReason) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        const std::string& saved = content(1);
        emptyFiles();
        const std::unique_ptr<GatedProgram> saver = startSave(files.path(c.savedAt), 1, c.settings);
        // Without a child the process id is -1, and the cases that build file names from it would
        // arrange the wrong thing.
        ASSERT_TRUE(saver->started());
        Names after = c.arrange(files, saver->pid());
        std::sort(after.begin(), after.end());
        saver->go();
        const ProgramEnd end = saver->wait();
        if (c.refusal) {
            EXPECT_NE(end.status, 0);
            EXPECT_NE(end.output.find(c.refusal), std::string::npos) << end.output;
        } else {
            EXPECT_EQ(end.status, 0) << end.output;
            // Comparing inside EXPECT_TRUE keeps a failure from printing two whole files.
            EXPECT_TRUE(files.text(c.landsAt) == saved) << "not the saved content";
        }
        // This holds for both outcomes, so a refused save must not leave a temporary file behind
        // either.
        EXPECT_EQ(files.entries(), after);
        c.check(files);
    }
}

TEST_P(SaveCase, TwoSavesAtOnceBothSucceedAndLeaveOneWholeVersion) {
    const std::string path = files.path("games.txt");
    // Both references are made before the race, so no further save runs during it.
    const std::string first = content(1), second = content(2);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Both savers are forked before either is let go, which brings their starts close
        // together. The first round begins without a file, and the later ones replace what the
        // round before left.
        const std::unique_ptr<GatedProgram> one = startSave(path, 1), other = startSave(path, 2);
        one->go();
        other->go();
        const ProgramEnd ended[] = {one->wait(), other->wait()};
        for (const ProgramEnd& end : ended)
            EXPECT_EQ(end.status, 0) << end.output;
        const std::string text = textOf(path);
        // Which save comes last is left open. What counts is that the file is one of the two as a
        // whole.
        EXPECT_TRUE(text == first || text == second) << "a mixed or cut file";
        EXPECT_EQ(files.entries(), Names{"games.txt"});
    }
}

// Kills land at random moments up to a little beyond the time a whole save takes.
TEST_P(SaveCase, AKilledSaveLeavesOneWholeVersionAndTheNextSaveRemovesItsFile) {
    const std::string path = files.path("games.txt");
    const std::string versions[] = {content(0), content(1)};
    const auto start = std::chrono::steady_clock::now();
    // Puts a whole version in place before the first kill, and gives the time that the delays are
    // measured by.
    ASSERT_EQ(save(path, 0).status, 0);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    std::mt19937 random(23);
    // If a whole save takes 50000 microseconds, the delays range from 0 to 60000, so some kills
    // can come after the save is done. The seed is fixed, but the range follows the speed of the
    // machine.
    std::uniform_int_distribution<long> delay(0, whole.count() * 6 / 5);
    int temporaryFilesLeft = 0;
    for (int kill = 0; kill < 30; ++kill) {
        // The versions alternate, so a save that gets through changes the content if the one
        // before it did too.
        const std::unique_ptr<GatedProgram> saver = startSave(path, kill % 2);
        saver->go();
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        // This also waits for the process to end, so nothing writes to the folder while it is
        // examined.
        saver->kill();
        const std::string text = textOf(path);
        ASSERT_TRUE(text == versions[0] || text == versions[1]) << "cut by kill " << kill;
        // Adds 1 when anything lies beside games.txt. The number depends on timing, so it is
        // recorded with the test's results and not checked.
        temporaryFilesLeft += files.entries().size() > 1;
    }
    // One undisturbed save has to clear what all the kills before it left.
    ASSERT_EQ(save(path, 1).status, 0);
    EXPECT_EQ(files.entries(), Names{"games.txt"});
    RecordProperty("killsThatLeftATemporaryFile", temporaryFilesLeft);
}

// A file system of a few pages, filled up, in a mount namespace of this test process's own
// that the savers it starts inherit; mounting needs root. The empty text, or why not.
std::string mountFullFileSystem(const std::string& folder) {
    fs::create_directory(folder);
    // Making the mounts private, down through the whole tree, keeps the new mount from spreading
    // to the namespace this process came from. It must therefore happen before the tmpfs is
    // mounted.
    if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr))
        return "a mount namespace of its own needs root: " + std::string(strerror(errno));
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
        return "mounting a small tmpfs failed: " + std::string(strerror(errno));
    // The old file goes in while there is still room, and the filler takes the rest.
    writeText(folder + "/games.txt", "old");
    std::ofstream filler(folder + "/filler", std::ios::binary);
    const std::string page(4096, 'f');
    // The flush hands each page to the file system at once, so the loop ends at the first one that
    // finds no room. Without it the stream could hold data back and report the lack of space late.
    for (int pages = 0; filler.write(page.data(), std::streamsize(page.size())) && filler.flush();)
        ++pages;
    return "";
}

class SaveCaseOnAFullFileSystem : public SaveCase {
protected:
    // Skipping here keeps the test body from running. TearDown is still called, and its unmount
    // then has no effect if nothing was mounted.
    void SetUp() override {
        if (const std::string why = mountFullFileSystem(full); !why.empty())
            GTEST_SKIP() << why;
    }
    // Runs before the destructor of SaveCase, so the small file system is gone when the root
    // folder is removed. MNT_DETACH takes it out of the tree even if something still uses it.
    void TearDown() override { umount2(full.c_str(), MNT_DETACH); }

    const std::string full = root + "/full";
};

TEST_P(SaveCaseOnAFullFileSystem, KeepsTheOldFileAndSaysWhy) {
    const ProgramEnd end = save(full + "/games.txt", 1);
    EXPECT_NE(end.status, 0);
    EXPECT_NE(end.output.find("No space left on device"), std::string::npos) << end.output;
    EXPECT_EQ(textOf(full + "/games.txt"), "old");
    // The parentheses keep the macro from taking the comma between the names as one between its
    // arguments. The list also shows that the failed save left no partial file in the little space
    // there is.
    EXPECT_EQ(entriesOf(full), (Names{"filler", "games.txt"}));
}

TEST_P(SaveCaseOnAFullFileSystem, AFullTmpdirDoesNotMatter) {
    // The target lies in a folder with room, and just TMPDIR points to the full one. Since the
    // settings name TMPDIR, startSave does not add its own.
    const ProgramEnd end = save(files.path("games.txt"), 1, {.environment = {"TMPDIR=" + full}});
    EXPECT_EQ(end.status, 0) << end.output;
    EXPECT_TRUE(files.text("games.txt") == content(1)) << "not the saved content";
    EXPECT_EQ(entriesOf(full), (Names{"filler", "games.txt"}));
}

// Runs the tests once per saver and puts its name at the end of theirs, such as GameFile. The
// derived fixture is a suite of its own and needs its own line.
INSTANTIATE_TEST_SUITE_P(EverySaver, SaveCase, testing::ValuesIn(savers), nameOf);
INSTANTIATE_TEST_SUITE_P(EverySaver, SaveCaseOnAFullFileSystem, testing::ValuesIn(savers), nameOf);

} // namespace
