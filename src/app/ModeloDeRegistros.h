#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSqlRecord>
#include <vector>

class QSqlQuery;

// A read-only grid model over the rows of a query, read once: the chosen fields in their order under their
// captions, bound by field name. Date columns show dd/MM/yyyy.
class ModeloDeRegistros : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Columna {
        QString campo;
        QString titulo;
        bool esFecha = false;
    };
    ModeloDeRegistros(QList<Columna> columnas, QObject *padre = nullptr);

    // Reads every row of the query (from its current position) in place of the rows shown.
    void carga(QSqlQuery &consulta);
    void vacia();
    // The field of a row as the grid shows it; empty outside the rows.
    QString texto(int fila, const QString &campo) const;
    // The grid column that shows the field; -1 when none does.
    int columna(const QString &campo) const;

    int rowCount(const QModelIndex &padre = {}) const override;
    int columnCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;

private:
    QList<Columna> m_columnas;
    std::vector<QSqlRecord> m_filas;
};
