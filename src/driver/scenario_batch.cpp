#include "driver/scenario_batch.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "driver/generation.hpp"
#include "driver/scenario_file.hpp"
#include "driver/views.hpp"
#include "reader/scenario_reader.hpp"
#include "share/share_code.hpp"
#include "text/terminal_text.hpp"

namespace {

// One scenario on its way to disk.
struct Item {
  std::string path;
  std::optional<PendingFile> map;
  PendingFile scenario;
  std::string messages;  // printed right before it takes its name
};

struct Batch {
  const BatchRequest& request;
  RunEnvironment* environment;
  FileSystem& fs;
  // Each file synced as it is written; else the whole file system once per
  // chunk, which is what makes a large batch cheap.
  bool sync_each;
  size_t chunk;  // scenarios waiting at most
  std::vector<Item> waiting;
};

void DiscardFrom(Batch* batch, size_t first) {
  for (size_t i = first; i < batch->waiting.size(); ++i) {
    Item& item = batch->waiting[i];
    if (item.map) DiscardFile(batch->fs, &*item.map);
    DiscardFile(batch->fs, &item.scenario);
  }
  batch->waiting.clear();
}

// Puts every waiting scenario in place, in order, each after its messages.
bool CommitWaiting(Batch* batch) {
  if (batch->waiting.empty()) return true;
  FileSystem& fs = batch->fs;
  const std::string directory = batch->request.output_dir;
  if (!batch->sync_each && fs.SyncFileSystem(directory) != 0) {
    ReportFailure(batch->environment, directory.empty() ? "." : directory, ErrnoStatus().reason);
    DiscardFrom(batch, 0);
    return false;
  }
  for (size_t i = 0; i < batch->waiting.size(); ++i) {
    Item& item = batch->waiting[i];
    const Status printed = batch->environment->console->Print(item.messages);
    if (!printed.ok()) {
      ReportFailure(batch->environment, "standard output", printed.reason);
      DiscardFrom(batch, i);
      return false;
    }
    if (item.map) {
      const Status placed = CommitFile(fs, &*item.map);
      if (!placed.ok()) {
        ReportFailure(batch->environment, item.map->path, placed.reason);
        DiscardFrom(batch, i);
        return false;
      }
    }
    const Status placed = CommitFile(fs, &item.scenario);
    if (!placed.ok()) {
      // A map without its scenario would only mislead.
      if (item.map) fs.Remove(item.map->path);
      ReportFailure(batch->environment, item.path, placed.reason);
      DiscardFrom(batch, i + 1);
      return false;
    }
  }
  batch->waiting.clear();
  // The scenarios are complete under their names; a folder that will not
  // sync only risks the names themselves in a power cut.
  if (fs.SyncDirectory(directory) != 0) {
    ReportFailure(batch->environment, directory.empty() ? "." : directory,
         "warning: the folder could not be synced: " + ErrnoStatus().reason);
  }
  return true;
}

// Generates scenario `index` of the batch and writes its files where nobody
// sees them yet.
bool Prepare(Batch* batch, size_t index) {
  const BatchRequest& request = batch->request;
  const int32_t seed = request.seeds[index];
  const Scenario scenario = GenerateScenario(request.settings, seed);
  Item item;
  item.path = PathIn(request.output_dir, scenario.file_name);
  const std::string code = EncodeShareCode({request.settings, seed});

  std::string svg_path;
  std::string briefing;
  if (request.map || request.summary) {
    const ReadResult read = ReadScenario(scenario.bytes);
    if (!read.ok()) {
      ReportFailure(batch->environment, item.path, "cannot be read back: " + read.error.reason);
      return false;
    }
    const ViewOptions view{request.json, request.players_view};
    if (request.summary) {
      if (index > 0 && !request.json) briefing = "\n";
      briefing += BriefingOf(read.model, scenario.file_name, code, view);
    }
    if (request.map) {
      svg_path = PathIn(request.output_dir, MapFileFor(scenario.file_name));
      PendingFile map;
      const Status written = PrepareFile(batch->fs, svg_path, MapOf(read.model, scenario.file_name, view),
                                         batch->sync_each, &map);
      if (!written.ok()) {
        ReportFailure(batch->environment, svg_path, written.reason);
        return false;
      }
      item.map = map;
    }
  }
  const Status written = PrepareFile(batch->fs, item.path, scenario.bytes, batch->sync_each, &item.scenario);
  if (!written.ok()) {
    if (item.map) DiscardFile(batch->fs, &*item.map);
    ReportFailure(batch->environment, item.path, written.reason);
    return false;
  }
  if (request.verbose) {
    item.messages += EscapedForTerminal(item.path) + "\n";
    if (request.map) item.messages += EscapedForTerminal(svg_path) + "\n";
    item.messages += "code: " + code + "\n";
  }
  item.messages += briefing;
  batch->waiting.push_back(std::move(item));
  return true;
}

}  // namespace

int WriteScenarios(const BatchRequest& request, RunEnvironment* environment) {
  FileSystem& fs = *environment->file_system;
  const size_t files_per_scenario = request.map ? 2 : 1;
  const size_t chunk = std::max<size_t>(1, fs.OpenFileRoom() / files_per_scenario);
  Batch batch{request, environment, fs, request.seeds.size() == 1 || !fs.CanSyncFileSystem(), chunk, {}};
  for (size_t index = 0; index < request.seeds.size(); ++index) {
    if (!Prepare(&batch, index)) {
      // The scenarios before the one that failed are complete: keep them.
      CommitWaiting(&batch);
      return EXIT_RUN_FAILED;
    }
    if (batch.waiting.size() >= batch.chunk && !CommitWaiting(&batch)) return EXIT_RUN_FAILED;
  }
  return CommitWaiting(&batch) ? EXIT_OK : EXIT_RUN_FAILED;
}
