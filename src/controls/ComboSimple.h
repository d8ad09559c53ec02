#pragma once

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListView;
class QStringListModel;

// An edit box over a list that is always open: choosing an entry puts its text into the box, and the user may
// also type any text there. The entries keep the order they were given in; long lists are cheap (a string
// model under a uniform-height view).
class ComboSimple : public QWidget {
    Q_OBJECT
public:
    explicit ComboSimple(QWidget *parent = nullptr);

    QString Text() const;
    void setText(const QString &texto);
    QStringList Elementos() const;
    void setElementos(const QStringList &elementos);
    int ListCount() const;
    void Clear();

signals:
    // An entry was double-clicked (its text is then in the box).
    void DblClick();
    // Enter was pressed in the box.
    void Enter();

private:
    QLineEdit *m_texto; // object name Texto
    QListView *m_lista; // object name Lista
    QStringListModel *m_modelo;
};
