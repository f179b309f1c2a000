/*
 * Builds the main window in its constructor. It first sets the caption, font and design size and
 * creates every menu and control from the shared definition tables. It then creates the panel
 * objects, each given this form, followed by the second window, the warranty dialog and the two
 * print surfaces. Next the wiring functions connect commands and gates to those objects. The
 * form's load, resize and unload events are attached last and forward to the free functions in
 * form_main.
 */
#include "shell/ui/form_main.h"

#include "component/ui/data_box_panel.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/ui/engine_wiring.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_db_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/fatigue_db_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "montecarlo/ui/mcs_options_panel.h"
#include "platform/draw/hidden_picture.h"
#include "platform/draw/printer_surface.h"
#include "program_state.h"
#include "report/ui/report_commands.h"
#include "shell/ui/about_frame_panel.h"
#include "shell/ui/form_show.h"
#include "shell/ui/long_work_gate.h"
#include "shell/ui/job_texts_panel.h"
#include "shell/ui/main_window_tables.h"
#include "shell/ui/results_on_show.h"
#include "shell/ui/settings_frame_panel.h"
#include "shell/ui/start_up.h"
#include "shell/ui/step_buttons.h"
#include "shell/ui/warranty_dialog.h"

namespace {
// Design size of the main window (twips).
constexpr float kDesignWidth = 12000;
constexpr float kDesignHeight = 9000;
}  // namespace

FormMain::FormMain(ProgramState& state, Host& host) : Form(host, "form_main"), state_(state) {
  SetCaption(" Fatigue Life Analysis Software");
  SetFont("MS Sans Serif", 8.25f);
  // The window starts at the top-left corner at its design size of 12000 by 9000 twips.
  Move(0, 0, kDesignWidth, kDesignHeight);
  BuildMenus(MainMenuDefs());
  // Every control table is built before any panel or wiring call receives *this.
  for (std::span<const ControlDef> table : MainWindowTables()) Build(table);

  menus_ = std::make_unique<MainMenus>(*this);
  problemDefinition_ = std::make_unique<ProblemDefinitionPanel>(*this);
  settings_ = std::make_unique<SettingsFramePanel>(*this);
  about_ = std::make_unique<AboutFramePanel>(*this);
  snInputs_ = std::make_unique<SnFramePanel>(*this);
  dataService_ = std::make_unique<DataServicePanel>(*this);
  fatigueDb_ = std::make_unique<FatigueDbPanel>(*this);
  loadingFrames_ = std::make_unique<LoadingFramesPanel>(*this);
  loadingDb_ = std::make_unique<LoadingDbPanel>(*this);
  dataBox_ = std::make_unique<DataBoxPanel>(*this);
  results_ = std::make_unique<ResultFramesPanel>(*this);
  mcsOptions_ = std::make_unique<McsOptionsPanel>(*this);
  jobTexts_ = std::make_unique<JobTextsPanel>(*this);
  // The second window gets the same state and host, plus this window, so it can hand control back
  // when it unloads.
  formShow_ = std::make_unique<FormShow>(state, host, *this);
  dialog_ = std::make_unique<WarrantyDialog>(host, *this);
  printer2_ = std::make_unique<HiddenPicture>();
  printer_ = std::make_unique<PrinterSurface>();
  WireMainMenus(*this);
  InstallLongWorkGate(*this);
  InstallResultsOnShowCheck(*this);
  WireEngineCommands(*this);
  WireStepButtons(*this);
  ConnectPrinterToPdfDialog(*this);

  // The handlers capture this, so they forward only for as long as this form object lives.
  onLoad = [this] { form_main::Form_Load(*this); };
  onResize = [this] { form_main::Form_Resize(*this); };
  onUnload = [this](int& cancel) { form_main::Form_Unload(*this, cancel); };
}

// Defined here, where the owned panel types are complete, because std::unique_ptr must see the
// full type to delete it.
FormMain::~FormMain() = default;
