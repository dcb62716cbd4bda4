#include "engine/interface/KanvasDlg.h"

#include "engine/EngineLog.h"
#include "engine/interaction/Engine.h"
#include "engine/interface/CanvasControl.h"
#include "engine/interface/PostedPick.h"
#include "engine/presentation/Canvas.h"
#include "korvi/DataFiles.h"
#include "korvi/KVIfc.h"
#include "korvi/Tomeo.h"
#include "platform/DialogTemplate.h"
#include "platform/DialogUnits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>

namespace {

QWidget* canvasControl(QDialog& dialog, const QString&) {
    return new CanvasControl(dialog);
}

// Out of sight but able to take the keyboard focus, which a hidden widget cannot; never
// more than one character.
QWidget* keyField(QDialog& dialog, const QString&) {
    auto* field = new QLineEdit(&dialog);
    field->setMaxLength(1);
    field->setMaximumSize(0, 0);
    return field;
}

constexpr QSize templateSize(432, 342);
// The canvas keeps its place and its proportion to the window, so below about 0.6 of the
// first width and 0.8 of the first height it would run past the window's edge; a picture
// whose texts keep their size needs about as much to stay legible.
constexpr double smallestWidth = 0.75;
constexpr double smallestHeight = 0.8;
// Room kept right of the buttons, in dialog units.
constexpr int buttonsMargin = 5;
const TemplateControl controls[] = {
    {pushButton, "Exit", "exit", 190, 5, 50, 14},
    {defaultButton, "Help", "help", 130, 5, 50, 15},
    {canvasControl, "", "canvas", 10, 25, 415, 310},
    {pushButton, "Make square", "square", 70, 5, 50, 15},
    {pushButton, "Manager...", "manager", 10, 5, 50, 15},
    {keyField, "", "key", 335, 5, 15, 12},
};

// Popup menu items carry these identifiers from the first line on.
constexpr int firstPopupId = 1024;

// The file can be opened for reading, and is a file; looked for as Tomeo's reader will.
bool readable(const String& path) {
    const QString file = QString::fromLocal8Bit(FindDataFile(path).c_str());
    return QFileInfo(file).isFile() && QFile(file).open(QIODevice::ReadOnly);
}

// The text's first character as a signed 8-bit code; 0 for none or one beyond Latin-1.
int8_t keyCode(const QString& text) {
    return text.isEmpty() ? 0 : static_cast<int8_t>(text.at(0).toLatin1());
}

// w × new / previous, half a pixel counting upward.
int scaled(int w, int now, int before) {
    return static_cast<int>(std::trunc(double(w) * now / before + 0.5));
}

} // namespace

int delayInMilliseconds(float seconds) {
    const double ms = std::trunc(static_cast<double>(seconds) * 1000);
    return std::isnan(ms) ? 0 : static_cast<int>(std::clamp(ms, 0.0, 2147483647.0));
}

KanvasDlg::KanvasDlg(KVIfc& ifc, Engine& engine) : ifc(ifc), engine(engine) {
    setWindowTitle("Korvi Canvas - untitled");
    setWindowIcon(QIcon(":/korvi/org.korvi.KorviClient.svg"));
    setSizeGripEnabled(true);
    buildControls();
    connectControls();
    pickTimer.setSingleShot(true);
}

KanvasDlg::~KanvasDlg() {
    dropPopup();
    engine.setRepaintRequest(nullptr);
}

void KanvasDlg::buildControls() {
    buildFromTemplate(*this, templateSize, controls);
    canvasCtl = findChild<CanvasControl*>("canvas");
    canvasCtl->attach(engine);
    managerButton = findChild<QPushButton*>("manager");
    keyField = findChild<QLineEdit*>("key");
    previousClient = size();
}

void KanvasDlg::connectControls() {
    onClick("exit", &KanvasDlg::reject);
    onClick("help", &KanvasDlg::onHelp);
    onClick("square", &KanvasDlg::makeSquare);
    onClick("manager", &KanvasDlg::runManager);
    connect(keyField, &QLineEdit::textEdited, this, &KanvasDlg::onKeyTyped);
    connect(canvasCtl, &CanvasControl::pressed, this, &KanvasDlg::onPressed);
    connect(canvasCtl, &CanvasControl::moved, this, &KanvasDlg::onMoved);
    connect(canvasCtl, &CanvasControl::released, this, &KanvasDlg::onReleased);
    connect(&pickTimer, &QTimer::timeout, this, &KanvasDlg::runDuePick);
}

// The key field takes the keyboard back once the button has done its work, so that the
// game's keys keep working rather than pressing the button again.
template <class Action>
void KanvasDlg::onClick(const char* name, Action action) {
    connect(findChild<QPushButton*>(name), &QPushButton::clicked, this, [this, action] {
        (this->*action)();
        keyField->setFocus();
    });
}

int KanvasDlg::run(bool squareCanvas) {
    initialise(squareCanvas);
    return exec();
}

void KanvasDlg::initialise(bool squareCanvas) {
    if (squareCanvas)
        fitToSquareCanvas();
    limitShrinking();
    initialised = true;
    const QRect area = canvasCtl->contentsRect();
    engine.setCanvas(std::make_unique<Canvas>(area.width(), area.height()));
    engine.setRepaintRequest([this](const QRegion& changed) { canvasCtl->showChanged(changed); });
    engineLog() << "Canvas dialog initiated\n";
    ifc.SetTitle(String());
    managerButton->setEnabled(ifc.RunMgr());
    keyField->setFocus();
}

// As Make square, but the window narrows or lowers with the canvas, which leaves no empty
// band beside it.
void KanvasDlg::fitToSquareCanvas() {
    const int side = std::min(canvasCtl->width(), canvasCtl->height());
    const QSize fitted = size() - (canvasCtl->size() - QSize(side, side));
    resize(std::max(fitted.width(), buttonsWidth()), fitted.height());
    canvasCtl->resize(side, side);
    previousClient = size();
}

// The smallest window where every control is whole: the canvas, and the row of buttons.
void KanvasDlg::limitShrinking() {
    setMinimumSize(std::max(buttonsWidth(), int(std::ceil(width() * smallestWidth))),
                   int(std::ceil(height() * smallestHeight)));
}

int KanvasDlg::buttonsWidth() const {
    const QWidget* exit = findChild<QWidget*>("exit");
    return exit->geometry().right() + 1 + DialogUnits(dialogFont()).x(buttonsMargin);
}

// Before any title was set the window keeps its "untitled"; the help is then the engine's.
void KanvasDlg::setTitle(const String& name) {
    titleName = name;
    const String shown = name.Length() > 0 ? name : String("untitled");
    setWindowTitle(QString::fromLocal8Bit(("Korvi Canvas - " + shown).c_str()));
    const bool named = name.Length() > 0 && readable(name + ".hlp");
    helpFile = named ? name + ".hlp" : String("Korvi.hlp");
}

void KanvasDlg::reject() {
    if (ifc.QueryClose())
        end();
}

void KanvasDlg::end() {
    QDialog::reject();
}

void KanvasDlg::dropPopup() {
    if (popupMenu)
        popupMenu->disconnect(this);
    popupMenu.reset();
}

bool KanvasDlg::loadPopup(const String& name) {
    dropPopup();
    const ValueSet<String> lines = engine.menuLines(name);
    if (lines.Count() == 0) {
        popupName = String();
        engineLog() << "No popup menu" << std::endl;
        return false;
    }
    popupName = name;
    engineLog() << "Popup menu loaded: " << lines.AsText() << std::endl;
    popupMenu = std::make_unique<QMenu>(this);
    int id = firstPopupId;
    for (const String& line : lines)
        popupMenu->addAction(QString::fromLatin1(line.c_str()))->setData(id++);
    connect(popupMenu.get(), &QMenu::hovered, this,
            [this](QAction* item) { highlighted = item->data().toInt() - firstPopupId; });
    connect(popupMenu.get(), &QMenu::aboutToHide, this, &KanvasDlg::onPopupClosed);
    return true;
}

void KanvasDlg::postDelayedPick(int number, int milliseconds) {
    QCoreApplication::postEvent(this, new PostedPick(number, milliseconds));
}

// Posted picks take their turns: each waits its delay after the one before has picked. The
// wait runs on a timer rather than blocking, so the window paints and closes meanwhile.
void KanvasDlg::customEvent(QEvent* event) {
    if (event->type() != PostedPick::type)
        return QDialog::customEvent(event);
    const auto& posted = static_cast<const PostedPick&>(*event);
    postedPicks.emplace_back(posted.number, posted.milliseconds);
    const bool alone = postedPicks.size() == 1 && !pickTimer.isActive();
    if (alone && posted.milliseconds == 0)
        return runDuePick();
    waitForNextPick();
}

void KanvasDlg::waitForNextPick() {
    if (!postedPicks.empty() && !pickTimer.isActive())
        pickTimer.start(postedPicks.front().second);
}

void KanvasDlg::runDuePick() {
    const int number = postedPicks.front().first;
    postedPicks.pop_front();
    pickAndRespond(Pick::posted(number));
    waitForNextPick();
}

void KanvasDlg::pickAndRespond(Pick pick) {
    engine.pick(pick);
    ifc.Respond();
}

void KanvasDlg::onPressed(Qt::MouseButton button, VX point, QPoint globalPosition) {
    if (button == Qt::RightButton && popupName.Length() == 0)
        return;
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    engine.pick(Pick(point));
    keyField->setFocus();
    if (button == Qt::RightButton)
        popupMenu->popup(globalPosition);
}

void KanvasDlg::onMoved(VX point) {
    if (!engine.dragging())
        return;
    engine.dragTo(point);
    canvasCtl->setCursor(Qt::CrossCursor);
}

// Each click reaches the client once, when its button is released.
void KanvasDlg::onReleased(Qt::MouseButton button) {
    if (button != Qt::LeftButton)
        return;
    if (engine.dragging()) {
        engine.stopDrag();
        canvasCtl->unsetCursor();
    }
    ifc.Respond();
}

// The field never keeps a character; an empty one picks (−1, 0), which no key answers.
void KanvasDlg::onKeyTyped(const QString& text) {
    keyField->clear();
    pickAndRespond(Pick::key(keyCode(text)));
}

// The item highlighted last counts as chosen, whether clicked or not.
void KanvasDlg::onPopupClosed() {
    const QList<QAction*> items = popupMenu->actions();
    const bool exists = highlighted >= 0 && highlighted < items.size();
    const String line = exists ? String(items[highlighted]->text().toLatin1().constData()) : "";
    engine.choosePopup(popupName, firstWord(line));
    ifc.Respond();
}

void KanvasDlg::onHelp() {
    HelpMgr::SetFile(helpFile);
    HelpMgr::Help(String());
}

void KanvasDlg::makeSquare() {
    const int side = std::min(canvasCtl->width(), canvasCtl->height());
    canvasCtl->resize(side, side);
    canvasCtl->update();
}

void KanvasDlg::runManager() {
    ifc.RunMgr();
}

// Back from the help or a dialog of the client, the keys go to the game again.
void KanvasDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        keyField->setFocus();
}

// The canvas keeps its proportion to the client area; its place stays.
void KanvasDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const QSize now = event->size();
    if (initialised && !previousClient.isEmpty() && now != previousClient)
        canvasCtl->resize(scaled(canvasCtl->width(), now.width(), previousClient.width()),
                          scaled(canvasCtl->height(), now.height(), previousClient.height()));
    previousClient = now;
}
