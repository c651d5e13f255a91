// How a home-screen widget lives through a failed retrieval. A failure never looks like "no
// data": the error text of the widget's key stays in place (a label "LabelError" under the
// widget's title), the widget keeps what it showed last, only the first failure of a run shows
// the toast, and the widget asks again on the first tick after the failure is older than
// RetryAfterFailureMs on the program clock, so it fills again by itself once the service is back.
//
// A widget holds one and hands every finished retrieval's error codes to Take (empty: success),
// and calls BeforeTick at the start of its tick.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class QLabel;
class QVBoxLayout;
class TViewBase;

class TWidgetRetrieveFailure final
{
 public:
  // The back-off after a failed retrieval before the widget asks again.
  static constexpr qint64 RetryAfterFailureMs = 30 * 1000;

  // The label goes into AColumn at AIndex; ACode is the retrieval's error code
  // ("groups_retrieve"), AMessageKey the key of its message.
  TWidgetRetrieveFailure(TViewBase* AView, QVBoxLayout* AColumn, int AIndex, QString ACode, QString AMessageKey);
  TWidgetRetrieveFailure(const TWidgetRetrieveFailure&) = delete;
  TWidgetRetrieveFailure& operator=(const TWidgetRetrieveFailure&) = delete;

  // Whether the last retrieval failed (its error text is shown in place).
  bool IsFailed() const noexcept { return FFailedAtMs >= 0; }
  // A finished retrieval: empty codes clear the failure; others show it, with the widget's
  // MakeError (its toast) only for the first of a run.
  void Take(const QString& AErrorCodes);
  // A failure older than the back-off asks for a retrieval now (the periodic one's time is
  // reset), once per failure and only while the widget waits for nothing else.
  void BeforeTick();
  // The theme's red in the base font.
  void ApplyLook();

 private:
  void Show(const QString& AErrorCodes);
  void Clear();

  TViewBase* FView;
  QLabel* FLabel;
  QString FCode;
  QString FMessageKey;
  // When the failure shown was taken (program clock), -1 without one; whether its retry is asked.
  qint64 FFailedAtMs = -1;
  bool FIsRetryDue = false;
};
