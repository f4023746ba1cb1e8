#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

#include "engine/analysis/target_profile.h"
#include "engine/pcr/indexed_target.h"
#include "engine/tasks/background_task.h"

namespace quillon::ui {

// Builds the target's composition profile on a worker after each change of its bases. A
// later change restarts it: the previous worker is cancelled and awaited, so two workers never
// overlap, and only the profile of the final bases is handed over. No progress window and no
// disabled control: the user keeps editing while it runs.
class TargetProfileTask : public QObject {
  Q_OBJECT

 public:
  explicit TargetProfileTask(QObject* parent = nullptr);
  ~TargetProfileTask() override;

  void start(std::shared_ptr<const IndexedTarget> target);
  void cancelAndWait();
  bool isRunning() const { return task_ != nullptr; }

 signals:
  // On the interface thread, with the bases it was built for.
  void built(std::shared_ptr<const IndexedTarget> target, TargetCompositionProfile profile);

 private:
  void poll();

  std::unique_ptr<BackgroundTask<TargetCompositionProfile>> task_;
  std::shared_ptr<const IndexedTarget> target_;
  QTimer poll_;
};

}  // namespace quillon::ui
