// SPDX-License-Identifier: GPL-3.0-or-later
// Reads typed fields out of a JSON object and keeps the first problem,
// named with the field's path ("fenster.XMin", "Loesungen[2][1].Xo").
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class FieldReader {
public:
    explicit FieldReader(QString* problem) : problem_(problem) {}

    bool ok() const { return problem_->isEmpty(); }
    // Keeps only the first problem: later ones often follow from it.
    void fail(const QString& field, const QString& what);

    // The value of key in o (field is its full path); undefined when missing.
    QJsonValue get(const QJsonObject& o, const QString& field, const QString& key);
    int integer(const QJsonValue& v, const QString& field, int lo, int hi);
    double number(const QJsonValue& v, const QString& field);
    long double longNumber(const QJsonValue& v, const QString& field);
    bool boolean(const QJsonValue& v, const QString& field);
    QString text(const QJsonValue& v, const QString& field);
    QJsonObject object(const QJsonValue& v, const QString& field);
    QJsonArray array(const QJsonValue& v, const QString& field, int most);

private:
    void wrongType(const QString& field, const char* expected);
    QString* problem_;
};
