#pragma once

#include <QAbstractTableModel>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <vector>

// A read-only grid model over a query read forward, which takes only what the grid shows: a screenful when the
// query is given, and more each time the grid is scrolled to the last row read (LecturaDesplazable's sizes). Qt's
// QSqlQueryModel reads 256 rows before it shows any, and needs a query it can scroll. The rows taken are kept, so
// the grid scrolls back over them freely; the query is let go once its last row is read. Give it a query that
// holds no statement open while the grid waits (LecturaDesplazable::porPartes): a SQLite statement left part read
// holds the connection's snapshot.
class ModeloDeConsulta : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloDeConsulta(QObject *parent = nullptr);

    // Shows the rows of `consulta`, an active query positioned before its first row or on it (a caller that
    // looked whether there is any). False when its first rows could not be read (lastError() says why); the
    // grid then shows the rows read before the failure.
    bool setQuery(QSqlQuery consulta);
    // No rows and no columns.
    void clear();
    QSqlError lastError() const { return m_error; }

    int rowCount(const QModelIndex &padre = {}) const override;
    int columnCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int rol = Qt::DisplayRole) const override;
    // A column's caption is its field's name until one is set.
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;
    bool setHeaderData(
        int seccion, Qt::Orientation orientacion, const QVariant &valor, int rol = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex &padre = {}) const override;
    void fetchMore(const QModelIndex &padre = {}) override;

signals:
    // A read after the first rows failed: the list ends at the last row read.
    void lecturaFallida(const QSqlError &error);

private:
    // Reads up to `filas` more rows of the query into m_valores (not yet counted in m_filas) and returns how many;
    // at the query's end or failure, lets it go.
    int lee(int filas);

    QSqlQuery m_consulta;
    QSqlRecord m_registro;
    std::vector<QVariant> m_valores; // row after row
    std::vector<QVariant> m_encabezados; // per column; invalid: the field's name
    int m_filas = 0;
    bool m_fin = true;
    QSqlError m_error;
};
