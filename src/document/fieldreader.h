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

// The fields of one JSON object, named with the object's path.
class ObjectFields {
public:
    ObjectFields(FieldReader& r, const QJsonObject& o, const QString& path) : r_(r), o_(o), path_(path) {}

    QString name(const char* key) const;
    QJsonValue get(const char* key) const { return r_.get(o_, name(key), QString::fromLatin1(key)); }
    bool has(const char* key) const { return o_.contains(QString::fromLatin1(key)); }
    int integer(const char* key, int lo, int hi) const { return r_.integer(get(key), name(key), lo, hi); }
    double number(const char* key) const { return r_.number(get(key), name(key)); }
    long double longNumber(const char* key) const { return r_.longNumber(get(key), name(key)); }
    bool boolean(const char* key) const { return r_.boolean(get(key), name(key)); }
    QString text(const char* key) const { return r_.text(get(key), name(key)); }
    QJsonObject object(const char* key) const { return r_.object(get(key), name(key)); }
    QJsonArray array(const char* key, int most) const { return r_.array(get(key), name(key), most); }

private:
    FieldReader& r_;
    const QJsonObject& o_;
    QString path_;
};
