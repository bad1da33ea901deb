/*
 * Compiles a QML script into an expression with a private context and runs it against one row at a
 * time. Setting a script rebuilds context and expression; evaluate then lets its caller fill the
 * context, for which exposeRow is made, and hands back the result. Changes noticed between
 * evaluations go to the callback given at construction.
 */
#include "kit/row_expression.h"

#include <QtQml>

#include "kit/sort_filter_proxy_model.h"

namespace velkorq::kit {

RowExpression::RowExpression(QObject& owner, std::function<void()> changed)
    : owner_(owner), changed_(std::move(changed)) {}

RowExpression::~RowExpression() = default;

bool RowExpression::setScript(const QQmlScriptString& script) {
  if (script == script_) {
    return false;
  }
  script_ = script;
  rebuild(nullptr);
  return true;
}

void RowExpression::rebuild(const SortFilterProxyModel* proxy) {
  // The expression goes first because it refers to the context, which is replaced or dropped
  // below.
  expression_.reset();
  QQmlContext* outer = qmlContext(&owner_);
  // setScript passes no proxy, so an owner without a QML context gets its expression only once
  // rebuild is called with one.
  if (outer == nullptr && proxy != nullptr) {
    outer = qmlContext(proxy);
  }
  if (outer == nullptr || script_.isEmpty()) {
    context_.reset();
    return;
  }
  context_ = std::make_unique<QQmlContext>(outer);
  expression_ = std::make_unique<QQmlExpression>(script_, context_.get());
  expression_->setNotifyOnValueChanged(true);
  QObject::connect(expression_.get(), &QQmlExpression::valueChanged, &owner_, [this] {
    if (!evaluating_) {
      changed_();
    }
  });
}

std::optional<QVariant> RowExpression::evaluate(
    const std::function<void(QQmlContext&)>& expose) const {
  if (!expression_) {
    return std::nullopt;
  }
  // Filling the context changes values the script has read, which fires valueChanged; without the
  // flag every row would report a change.
  evaluating_ = true;
  expose(*context_);
  const QVariant result = expression_->evaluate();
  evaluating_ = false;
  if (expression_->hasError()) {
    qmlWarning(&owner_) << expression_->error();
    expression_->clearError();
    return std::nullopt;
  }
  return result;
}

QVariantMap rowValues(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy,
                      const QString& skip) {
  QVariantMap row;
  const QHash<int, QByteArray> names = proxy.roleNames();
  for (auto it = names.cbegin(); it != names.cend(); ++it) {
    const QString name = QString::fromUtf8(it.value());
    // sourceData computes proxy roles on the spot, so a role that builds this map while computing
    // itself would recurse unless its name is skipped.
    if (skip.isEmpty() || name != skip) {
      row.insert(name, proxy.sourceData(sourceIndex, it.key()));
    }
  }
  return row;
}

void exposeRow(QQmlContext& context, const QModelIndex& sourceIndex,
               const SortFilterProxyModel& proxy, const QString& skip) {
  const QVariantMap row = rowValues(sourceIndex, proxy, skip);
  for (auto it = row.cbegin(); it != row.cend(); ++it) {
    context.setContextProperty(it.key(), it.value());
  }
  // Set after the roles, so these two names win over roles called the same; the index is the
  // source row, not the proxy row.
  context.setContextProperty(QStringLiteral("index"), sourceIndex.row());
  context.setContextProperty(QStringLiteral("model"), row);
}

}  // namespace velkorq::kit
