// ovrolestat: the command line host. Runs one evaluation of a dictation tree, writes the XML
// report with its stylesheet (and HTML on request) and prints the table; or gives the
// insights of a period: turnaround, open backlog and load over time.
#include "env/application_only_plugin.h"
#include "env/failure_causes.h"
#include "env/version.h"
#include "evaluate_command.h"
#include "help_formatter.h"
#include "insights_command.h"
#include "options.h"
#include "platform/text.h"
#include "signal_cleanup.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
  ovr::cli::HandleTerminatingSignals();
  CLI::App app{"ovrolestat: evaluates dictation logs per author (SB) or per typist (SK): the XML report (evaluate), "
               "and turnaround, open backlog and load over time (insights)"};
  app.formatter(std::make_shared<ovr::cli::HelpFormatter>());
  app.require_subcommand(0, 1);
  bool version = false;
  app.add_flag("--version", version, "Print the version");
  app.set_help_all_flag("--help-all", "Print the help of every command");
  ovr::cli::RunOptions evaluateOptions;
  CLI::App* evaluate = ovr::cli::AddEvaluateCommand(app, evaluateOptions);
  ovr::cli::RunOptions insightsOptions;
  CLI::App* insights = ovr::cli::AddInsightsCommand(app, insightsOptions);
  try {
    app.parse(argc, argv);
    if (version) {
      std::printf("ovrolestat %s (plug-in file version %s)\n", ovr::env::kReleaseVersion,
                  ovr::env::PlugInVersionText().c_str());
      return ovr::cli::kExitWritten;
    }
    if (evaluate->parsed()) return ovr::cli::RunEvaluate(evaluateOptions);
    if (insights->parsed()) return ovr::cli::RunInsights(insightsOptions);
    std::cout << app.help();
    return ovr::cli::kExitUsage;
  } catch (const CLI::Success& done) {
    return app.exit(done);
  } catch (const CLI::ParseError& error) {
    app.exit(error);
    return ovr::cli::kExitUsage;
  } catch (const std::exception& error) {
    std::cerr << "ovrolestat: " << ovr::platform::TerminalSafe(ovr::env::DescribeFailure(error)) << "\n";
    return ovr::cli::kExitFailed;
  }
}
