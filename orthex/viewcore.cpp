/*
 * Runs either interactive view as a loop of keys. RunView brings up the graphics screen and hands
 * it, the state and the view to a Session, whose first pass prepares, places and draws the
 * picture. From then on a key is dispatched to a command, and the command's Then value decides how
 * much of that chain is run again. A key that arrives while the picture is drawn is thrown out of
 * the drawing by the canvas poll, caught in Redraw and dispatched as the next command. The
 * commands work on the shared OrthexState, from which the view and the text blocks are drawn
 * again.
 */
#include "orthex/viewcore.h"

#include <string>
#include <utility>

#include "orthex/constraints.h"
#include "orthex/dirfile.h"
#include "lib/fnmaj.h"
#include "orthex/kirsub.h"
#include "lib/loader.h"
#include "lib/screentext.h"
#include "lib/textfmt.h"

namespace orthex {
namespace {

// The help lines of the commands both views share.
constexpr std::string_view kCommonHelp[] = {
    "Z: Representation (Zijderveld / Stereograph toggle)",
    "HOME: original state",
    "E: Erase a step (on screen only, not in the file)",
    "R: Reread the file (to bring back erased steps)",
    "                                                   code in output",
    "D: Kirschvink Direction                              Dir Kir",
    "O: Kirschvink direction through Origin               DirOKir",
    "F: Fisher mean                                       DirFish",
    "P: Direction of a Point                              Point",
    "G: Kirschvink Great circle (weighted by intensity)    GC Kir",
    "I: Kirschvink great circle (Intensities normalised)   GCnKir",
    "S: Kirschvink Small circle                            SC Kir",
    "C: Sector Constraints on great circle                GC con1, GC con2",
    "W: Write the determined direction to the file",
};

// What a command leads to.
enum class Then {
  kPrompt,     // the prompt again, the picture as it is
  kRedraw,     // the picture again
  kHome,       // the home state, then the picture
  kRecompute,  // the preparation pass, home, the picture
  kLeave,      // the view ends
};

using FitDialogue = void (*)(qx::Console&, const qx::StepTable&, FitState&);
struct FitCommand {
  char key;
  FitDialogue fit;
};
// Letter searches this table after its switch, so a key that has a case there would never reach an
// entry here. The keys are capitals because Dispatch passes what was typed through FNMAJ first.
constexpr FitCommand kFitCommands[] = {
    {'D', FitLine},    {'O', FitLineOrigin}, {'F', FisherMean},    {'P', PointDirection},
    {'G', FitPlane},   {'I', FitPlaneUnit},  {'S', FitSmallCircle},
};

void Toggle(bool& flag) { flag = !flag; }

// System 1 takes the name the view supplies, 2 is Geo and every other number reads as Strati.
std::string_view SystemName(int system, std::string_view core_name) {
  if (system == 1) return core_name;
  return system == 2 ? ", Geo" : ", Strati";
}

// The step's number and name as the step list and the fit block write them.
std::string StepText(int n, const qx::Step& step, std::string_view nrm) {
  // The caller supplies the text for a blank name because the views differ in how the fit block
  // writes its first step; a named step gets a full stop instead, as in 2 and "T100" giving "
  // 2.T100".
  return qx::StrForm(static_cast<float>(n)) + (IsNrm(step) ? std::string(nrm) : "." + step.name);
}

class Session {
 public:
  Session(OrthexState& state, View& view, Canvas& canvas)
      : state_(state), view_(view), canvas_(canvas), traits_(view.traits()) {}

  void Run() {
    // The loop starts with kRecompute, so the picture stands before the first key is read; NextKey
    // runs only after the switch has dealt with the previous command.
    for (Then then = Then::kRecompute;; then = Dispatch(NextKey())) {
      switch (then) {
        case Then::kLeave:
          return;
        case Then::kPrompt:
          PrintPrompt(canvas_);
          break;
        // The cases fall through on purpose: a recompute also goes home and redraws. Prepare must
        // come before Home, since a view's home position can depend on what Prepare measured. The
        // capacity check comes first, so that an oversized sample throws before the view works on
        // it.
        case Then::kRecompute:
          CheckViewCapacity(state_.table);
          view_.Prepare(state_, canvas_.scale());
          [[fallthrough]];
        case Then::kHome:
          view_.Home();
          [[fallthrough]];
        case Then::kRedraw:
          Redraw();
          break;
      }
    }
  }

 private:
  qx::GraphicsScreen& screen() { return canvas_.screen(); }

  // The key that ended a drawing, else the next one typed.
  std::string NextKey() {
    // The exchange empties pending_ as it hands the key over, so an interrupting key is carried
    // out once and the next call reads the keyboard.
    if (!pending_.empty()) return std::exchange(pending_, "");
    return screen().ReadKey();
  }

  void Redraw() { pending_ = orthex::Redraw(canvas_, state_, view_); }

  Then Dispatch(const std::string& key) {
    // An extended key carries its scan code in the second character. The cast to unsigned char
    // keeps codes above 127 from turning negative. Input that is neither extended nor a single
    // character only brings the prompt back.
    if (qx::keys::IsExtended(key)) return Extended(static_cast<unsigned char>(key[1]));
    if (key.size() != 1) return Then::kPrompt;
    return Letter(qx::FNMAJ(key)[0]);
  }

  Then Extended(unsigned char scan) {
    namespace k = qx::keys;
    // The viewport is changed in place and the redraw reads it; no recompute is needed, because
    // panning and zooming leave the prepared data as they are. Screen y grows downward, hence the
    // negative step for the up arrow.
    Viewport& v = view_.viewport();
    const float step = traits_.pan_step;
    switch (scan) {
      case k::kUp: v.Pan(0, -step); return Then::kRedraw;
      case k::kDown: v.Pan(0, step); return Then::kRedraw;
      case k::kLeft: v.Pan(-step, 0); return Then::kRedraw;
      case k::kRight: v.Pan(step, 0); return Then::kRedraw;
      case k::kPageUp:
        // A refused enlargement leaves the level untouched, so the picture on the screen still
        // matches it. With a home zoom of 0.7 and a factor of 1.5, ten steps reach about 40.4; the
        // eleventh would give 60.5 and is refused at the limit of 50.
        if (v.Enlarge(kLargestZoom)) return Then::kRedraw;
        screen().PrintLine(traits_.too_big);
        return Then::kPrompt;
      case k::kPageDown: v.Reduce(); return Then::kRedraw;
      case k::kHome: return Then::kHome;
      case k::kEnd: return Leave();
      default: return Then::kPrompt;
    }
  }

  Then Letter(char key) {
    FitState& fit = state_.fit;
    switch (key) {
      case '?': Help(); return Then::kRedraw;
      case 'N': Toggle(state_.number_toggle); return Then::kRedraw;
      case 'L': Toggle(state_.line_toggle); return Then::kRedraw;
      case 'X':
        // Swaps systems 2 and 3, as 5 - 2 = 3 and 5 - 3 = 2. The prepared data belong to the old
        // system, so a recompute follows, which also returns the zoom and position to home.
        state_.coordinate_system = static_cast<std::int16_t>(5 - state_.coordinate_system);
        return Then::kRecompute;
      case 'Y': {
        std::int16_t& p = view_.projection(state_);
        // The same subtraction with the view's own pair: a pair of 1 swaps projections 0 and 1.
        // The reference leads into the state, so the choice outlasts this view object.
        p = static_cast<std::int16_t>(traits_.projection_pair - p);
        return Then::kRecompute;
      }
      // Leaves without LeaveGraphics: the other view takes over the graphics screen, and the true
      // flag tells its RunView to keep the fit as well.
      case 'Z': state_.switch_view = true; return Then::kLeave;
      case 'E':
        EliminateStep(screen(), state_.table);
        // The fit was worked out from the table as it stood before the dialogue, so it and its
        // constraints are no longer shown, whatever the dialogue did.
        fit.direction_selected = false;
        fit.constrained = false;
        return Then::kRecompute;
      case 'R':
        qx::ReadInFile(screen(), state_.files, state_.table, qx::ReadMode::kReread);
        return Then::kRecompute;
      case 'W': Write(); return Then::kPrompt;
      case 'C': return Constraints();
      case 'Q': return Leave();
      default: break;
    }
    for (const FitCommand& c : kFitCommands)
      if (c.key == key) {
        // The dialogue writes its result into the state's fit, and the redraw then shows it in the
        // fit block and in the picture.
        c.fit(screen(), state_.table, fit);
        AfterFit(fit);
        // The circle drawn around a Fisher mean is its alpha95 circle.
        if (fit.code == fitcode::kFisher) fit.error = fit.alpha95;
        return Then::kRedraw;
      }
    view_.Command(key, canvas_, state_);
    return Then::kPrompt;
  }

  // Returns the screen to text mode before the loop ends and clears the flag, so that the exit is
  // not taken for a change of view.
  Then Leave() {
    LeaveGraphics(screen());
    state_.switch_view = false;
    return Then::kLeave;
  }

  void Help() {
    screen().Clear();
    screen().PrintLine(traits_.help_title);
    screen().PrintLine("ARROWS: translate plot             PAGE UP/DOWN: enlarge/reduce");
    screen().PrintLine("N: Number mode (toggle)            L: Line mode (toggle)");
    screen().PrintLine(traits_.help_projection);
    for (std::string_view line : kCommonHelp) screen().PrintLine(line);
    for (std::string_view line : traits_.help_extra) screen().PrintLine(line);
    screen().PrintLine(traits_.help_exit);
    screen().ReadKey();
  }

  void Write() {
    if (!state_.fit.direction_selected) {
      screen().PrintLine("There is no direction selected");
      return;
    }
    WriteDirection(screen(), state_.direction_file, state_.table.header.name, state_.table,
                   state_.fit);
  }

  Then Constraints() {
    FitState& fit = state_.fit;
    // The code alone is not enough: erasing a step clears direction_selected but leaves the code
    // of the old fit standing, so both are tested.
    const bool circle = IsGreatCircle(fit.code) ||
                        (traits_.small_circle_constraints && fit.code == fitcode::kSmallCircle);
    if (!circle || !fit.direction_selected) {
      screen().PrintLine("A Great Circle must be selected");
      return Then::kPrompt;
    }
    SectorConstraints(screen(), state_.table.header, state_.coordinate_system, fit);
    return traits_.redraw_after_constraints ? Then::kRedraw : Then::kPrompt;
  }

  OrthexState& state_;
  View& view_;
  Canvas& canvas_;
  // Held by reference for the whole session, so traits() must return an object that outlives it,
  // such as a constant.
  const ViewTraits& traits_;
  std::string pending_;
};

}  // namespace

// A name that is empty or all blanks counts as NRM, since the search then finds no other
// character.
bool IsNrm(const qx::Step& step) { return step.name.find_first_not_of(' ') == std::string::npos; }

void CheckViewCapacity(const qx::StepTable& table) {
  // Exactly kViewCapacity steps still pass; one more throws.
  if (table.count <= kViewCapacity) return;
  throw qx::RunTimeError(qx::err::kSubscriptOutOfRange,
                         "The views show at most " + std::to_string(kViewCapacity) +
                             " steps; this sample has " + std::to_string(table.count) + ".");
}

float LargestIntensity(const qx::StepTable& table) {
  // Starting from 0 gives an empty sample the result 0. Steps are numbered from 1, here as
  // elsewhere in the table.
  float largest = 0;
  for (int i = 1; i <= table.count; ++i)
    if (table[i].mag > largest) largest = table[i].mag;
  return largest;
}

void PrintStatusLine(Canvas& canvas, const OrthexState& state, std::string_view core_name,
                     std::string_view tail) {
  canvas.Poll();
  canvas.Colour(5);
  qx::GraphicsScreen& s = canvas.screen();
  s.Locate(24, 1);
  s.Print(qx::StrForm(state.files.current) + ". " + state.table.header.name);
  s.Print(SystemName(state.coordinate_system, core_name));
  // The factor 1000 turns the stored unit into the printed one: 0.025 is shown as 25 mA/m.
  s.Print(" Coords,  Maximum Intensity = " +
          qx::NumberForm(LargestIntensity(state.table) * 1000) + " mA/m");
  s.PrintLine(tail);
}

void PrintStepList(Canvas& canvas, const qx::StepTable& table) {
  for (int i = 1; i <= table.count; ++i) {
    canvas.Poll();
    canvas.screen().Print(StepText(i, table[i], ".NRM") + " ");
  }
}

void PrintFitBlock(Canvas& canvas, const OrthexState& state, std::string_view nrm_first) {
  const FitState& fit = state.fit;
  if (!fit.direction_selected) return;
  canvas.Poll();
  canvas.Colour(qx::colours::kYellow);
  qx::GraphicsScreen& s = canvas.screen();
  const qx::StepTable& t = state.table;
  s.Locate(1, 1);
  s.PrintLine(fit.code + ": ");
  s.Print(StepText(fit.first, t[fit.first], nrm_first));
  // A point fit has one step and no range. Elsewhere both ends count, so steps 3 to 7 make 5
  // points.
  if (fit.code != fitcode::kPoint)
    s.Print(" -" + StepText(fit.last, t[fit.last], ".NRM") + "," +
            qx::NumberForm(static_cast<float>(fit.last - fit.first + 1)) + "points");
  s.NewLine();
  // Systems 2 and 3 are both printed whichever one is on the screen, while the constraints below
  // appear in the shown system only.
  s.PrintLine(qx::Using(" DECg =####.#, INCg =###.#", {fit.direction[2].dec, fit.direction[2].inc}));
  s.PrintLine(qx::Using(" DECs =####.#, INCs =###.#", {fit.direction[3].dec, fit.direction[3].inc}));
  if (fit.code == fitcode::kFisher)
    s.PrintLine(qx::Using("Kappa =####.#, Alpha95 =###.#", {fit.kappa, fit.alpha95}));
  else
    s.PrintLine(qx::Using("ErAng =###.#", {fit.error}));
  if (fit.code == fitcode::kSmallCircle)
    s.PrintLine(qx::Using("Angular Height =###.#", {fit.angular_height}));
  if (fit.constrained)
    for (int k = 0; k < 2; ++k) {
      const qx::Direction c = fit.constraint[k][state.coordinate_system];
      s.PrintLine(qx::Using("Constraint " + std::to_string(k + 1) + ":####.#,####.#", {c.dec, c.inc}));
    }
}

void PrintPrompt(Canvas& canvas) {
  canvas.Colour(qx::colours::kYellow);
  canvas.screen().PrintLine("Option [? for HELP]:");
}

std::string Redraw(Canvas& canvas, const OrthexState& state, View& view) {
  canvas.screen().Clear();
  // A poll at any depth below can throw. What is already painted then stays, the prompt is left
  // out, and the caller gets the key to act on.
  try {
    PrintStatusLine(canvas, state, view.traits().core_name, view.StatusTail(state));
    PrintStepList(canvas, state.table);
    view.Draw(canvas, state);
    PrintPrompt(canvas);
  } catch (DrawingInterrupted& interrupted) {
    return std::move(interrupted.key);
  }
  return "";
}

void RunView(qx::Console& text, OrthexState& state, View& view) {
  const ScreenScaleRecord scale = ScreenScale(state.screen_type);
  // Missing graphics count as an entry from the options even when switch_view is set, so the
  // screen is entered before it is dereferenced below.
  const bool from_options = !state.switch_view || !state.graphics;
  if (from_options) {
    qx::PrintTitle(text, view.traits().title);
    EnterGraphics(state.graphics, state.screen_type, text);
    ClearSelection(state.fit, state.table.count);
  }
  // Cleared once it has been read, so that after the session a true value can only come from a Z
  // typed in this view.
  state.switch_view = false;
  Canvas canvas(*state.graphics, scale);
  try {
    Session(state, view, canvas).Run();
  } catch (...) {
    // The trap's banner belongs on the text screen.
    state.switch_view = false;
    LeaveGraphics(*state.graphics);
    // Rethrows the same error, so the caller's trap still sees its original type and text.
    throw;
  }
}

}  // namespace orthex
