// The queries that the freelancer types ("/type_freelancers") and their templates
// ("/type_freelancer_templates") write alike: one list query over the same filter values with the
// same response schema, and the tenant of a single retrieve, delete or update. The entity traits
// of both forward here.
#pragma once

#include "filters/Filter.TypeFreeLancers.h"

#include <QtCore/QString>

struct TTypeFreelancerQuery
{
  // The response schema of a list page in ALocale, as JSON text before encoding:
  // {"only":["id","name_<locale>","visible"]}.
  static QString ResponseSchema(const QString& ALocale);
  // &filter_client_system (empty below 0), &page, &count (always), &response_schema (unless the
  // filter's Response), &filter_name (trimmed, when any), &filter_visible (when set), the sort by
  // name.
  static void WriteList(QString& AUrl, const TFilterListBase& APaging, const TFilterTypeFreeLancersFields& AFields,
                        const QString& ALocale);
  // ?client_system_id=<tenant> (empty below 0): a retrieve or a delete.
  static void WriteItem(QString& AUrl, qint64 AClientSystemId);
  // ?filter_client_system=<tenant> (empty below 0): an update.
  static void WriteUpdate(QString& AUrl, qint64 AClientSystemId);
};
