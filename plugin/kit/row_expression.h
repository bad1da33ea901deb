#pragma once

#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlScriptString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

namespace velkorq::kit {

class SortFilterProxyModel;

// A QML script run against rows of a proxy model, in a context of its own
// under the owner's QML context (or the proxy's, for an owner made in C++).
// When something the script read changes, `changed` runs, but not for the
// row values put into the context while evaluating.
class RowExpression {
 public:
  RowExpression(QObject& owner, std::function<void()> changed);
  ~RowExpression();
  RowExpression(const RowExpression&) = delete;
  RowExpression& operator=(const RowExpression&) = delete;

  [[nodiscard]] const QQmlScriptString& script() const { return script_; }
  // Answers false when the script is the one held already.
  bool setScript(const QQmlScriptString& script);
  void rebuild(const SortFilterProxyModel* proxy);

  // Runs the script after `expose` put the row into its context; nothing
  // when there is no script or it failed (the failure is warned about).
  std::optional<QVariant> evaluate(const std::function<void(QQmlContext&)>& expose) const;

 private:
  QObject& owner_;
  std::function<void()> changed_;
  QQmlScriptString script_;
  std::unique_ptr<QQmlContext> context_;
  std::unique_ptr<QQmlExpression> expression_;
  mutable bool evaluating_ = false;
};

// A row's roles as a map by role name, `skip` left out.
QVariantMap rowValues(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy,
                      const QString& skip = {});

// Puts a row into an expression's context: each role by its name, "index"
// and "model" (the map of roles).
void exposeRow(QQmlContext& context, const QModelIndex& sourceIndex,
               const SortFilterProxyModel& proxy, const QString& skip = {});

}  // namespace velkorq::kit
