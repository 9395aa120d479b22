<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>CConfigDlg</name>
    <message>
        <source>The file &quot;%1&quot; is missing or cannot be read.
It is taken off the list of recent files.</source>
        <translation>Файл &quot;%1&quot; отсутствует или не читается.
Он убран из списка последних файлов.</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Последние файлы</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is missing or cannot be read.
The editor starts with a new document.</source>
        <translation>Файл &quot;%1&quot; отсутствует или не читается.
Редактор начинает работу с новым документом.</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Разделы</translation>
    </message>
    <message>
        <source>Programs in sections</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>Section name</source>
        <translation>Имя раздела</translation>
    </message>
    <message>
        <source>Programm name (in current section)</source>
        <translation>Имя программы (в текущем разделе)</translation>
    </message>
    <message>
        <source>Amount of sections</source>
        <translation>Количество разделов</translation>
    </message>
    <message>
        <source>Amount of programs in current section</source>
        <translation>Количество программ в разделе</translation>
    </message>
    <message>
        <source>Proect path to disk folders (ENTER FIRST)</source>
        <translation>Проектный путь к каталогам (ВВЕСТИ В ПЕРВУЮ ОЧЕРЕДЬ)</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>Commentary 1</source>
        <translation>Комментарий 1</translation>
    </message>
    <message>
        <source>Commentary 2</source>
        <translation>Комментарий 2</translation>
    </message>
    <message>
        <source>Save this settings</source>
        <translation>Сохранить настройки программы</translation>
    </message>
    <message>
        <source>Primary settings</source>
        <translation>Главные настройки</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Шрифты</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Start &quot;Lumirra&quot;</source>
        <translation>Запустить
&quot;Lumirra&quot;</translation>
    </message>
    <message>
        <source>Current programm settings</source>
        <translation>Настройки текущей программы</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Browse for the project path</source>
        <translation>Выбрать путь проекта</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>Добавить раздел</translation>
    </message>
    <message>
        <source>Delete section</source>
        <translation>Удалить раздел</translation>
    </message>
    <message>
        <source>Rename section</source>
        <translation>Переименовать раздел</translation>
    </message>
    <message>
        <source>Move section up</source>
        <translation>Переместить раздел вверх</translation>
    </message>
    <message>
        <source>Move section down</source>
        <translation>Переместить раздел вниз</translation>
    </message>
    <message>
        <source>Add program</source>
        <translation>Добавить программу</translation>
    </message>
    <message>
        <source>Delete program</source>
        <translation>Удалить программу</translation>
    </message>
    <message>
        <source>Rename program</source>
        <translation>Переименовать программу</translation>
    </message>
    <message>
        <source>Move program up</source>
        <translation>Переместить программу вверх</translation>
    </message>
    <message>
        <source>Move program down</source>
        <translation>Переместить программу вниз</translation>
    </message>
    <message>
        <source>Make the section name a separator</source>
        <translation>Сделать из имени раздела разделитель</translation>
    </message>
    <message>
        <source>Make the program name a separator</source>
        <translation>Сделать из имени программы разделитель</translation>
    </message>
    <message>
        <source>Function is under construction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program after it was opened or saved here.

Reload it and lose the changes made here, keep it as it is and save nothing, or save anyway and replace it?</source>
        <translation>Файл &quot;%1&quot; был изменен другой программой после того, как его открыли или сохранили здесь.

Загрузить его заново и потерять изменения, сделанные здесь, оставить его как есть и ничего не сохранять или все равно сохранить и заменить его?</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Файл изменен</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Загрузить заново</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Все равно сохранить</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Оставить</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Inf files (*.ini)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Autorun-config file (*.ini);;All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... и еще %1.</translation>
    </message>
    <message>
        <source>These values are not written the way the menu reads them; the editor shows them as they read:

%1</source>
        <translation>Эти значения записаны не так, как их читает меню; редактор показывает их такими, как они читаются:

%1</translation>
    </message>
    <message>
        <source>Misread values</source>
        <translation>Значения читаются иначе</translation>
    </message>
    <message>
        <source>There is no &quot;%1&quot; in the project folder &quot;%2&quot;, and none comes with the configurator to copy there.</source>
        <translation>В папке проекта &quot;%2&quot; нет файла &quot;%1&quot;, и с программой настройки не поставляется оболочка, которую можно туда скопировать.</translation>
    </message>
    <message>
        <source>Oops!</source>
        <comment>browse</comment>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>There is no &quot;%1&quot; in the project folder &quot;%2&quot;.
Copy the one that comes with the configurator there and start it?</source>
        <translation>В папке проекта &quot;%2&quot; нет файла &quot;%1&quot;.
Скопировать туда оболочку, поставляемую с программой настройки, и запустить её?</translation>
    </message>
    <message>
        <source>Can not copy &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Не удалось скопировать &quot;%1&quot; в &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The help page &quot;%1&quot; is missing.</source>
        <translation>Нет файла помощи &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>caption</comment>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>No program could open the help page &quot;%1&quot;.
Open it in a web browser.</source>
        <translation>Ни одна программа не смогла открыть файл помощи &quot;%1&quot;.
Откройте его в браузере.</translation>
    </message>
    <message>
        <source>Parametrs of current programm is modified. Save it?</source>
        <translation>Параметры текущей программы были изменены. Сохранить?</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Сохранение параметров</translation>
    </message>
    <message>
        <source>Browse project path to disk folders:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old autorun-config file (%1);;All files (*.*)</source>
        <translation>Старый файл настройки (%1);;Все файлы (*.*)</translation>
    </message>
</context>
<context>
    <name>CPreviewDock</name>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>&amp;Screen:</source>
        <translation>&amp;Экран:</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Полный экран</translation>
    </message>
    <message>
        <source>Picture of the menu</source>
        <translation>Изображение меню</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Предпросмотр</translation>
    </message>
    <message>
        <source>The menu cannot be shown:
%1</source>
        <translation>Меню не может быть показано:
%1</translation>
    </message>
</context>
<context>
    <name>CConfigMenuBar</name>
    <message>
        <source>&amp;View</source>
        <comment>menu</comment>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Recent files</source>
        <translation>Последние &amp;файлы</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>П&amp;равка</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>&amp;Помощь</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новый</translation>
    </message>
    <message>
        <source>&amp;Wizard</source>
        <translation>&amp;Мастер настроек</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Open ol&amp;d config</source>
        <translation>Открыть с&amp;тарый *.inf</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Просмотр</translation>
    </message>
    <message>
        <source>&amp;Check project</source>
        <translation>П&amp;роверить проект</translation>
    </message>
    <message>
        <source>&amp;Publish...</source>
        <translation>Оп&amp;убликовать...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Primary settings</source>
        <translation>&amp;Главные настройки</translation>
    </message>
    <message>
        <source>&amp;Fonts</source>
        <translation>&amp;Шрифты</translation>
    </message>
    <message>
        <source>&amp;Colors</source>
        <translation>&amp;Цвета</translation>
    </message>
    <message>
        <source>P&amp;ictures</source>
        <translation>&amp;Картинки</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Музыка</translation>
    </message>
    <message>
        <source>&amp;Русский</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>item</comment>
        <translation>&amp;Просмотр файла помощи</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Русский</translation>
    </message>
    <message>
        <source>&amp;About Menuforge...</source>
        <translation>&amp;О программе Menuforge...</translation>
    </message>
</context>
<context>
    <name>CEditHistory</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>add section</source>
        <translation>добавление раздела</translation>
    </message>
    <message>
        <source>add program</source>
        <translation>добавление программы</translation>
    </message>
    <message>
        <source>rename section</source>
        <translation>переименование раздела</translation>
    </message>
    <message>
        <source>rename program</source>
        <translation>переименование программы</translation>
    </message>
    <message>
        <source>delete section</source>
        <translation>удаление раздела</translation>
    </message>
    <message>
        <source>delete program</source>
        <translation>удаление программы</translation>
    </message>
    <message>
        <source>move section</source>
        <translation>перемещение раздела</translation>
    </message>
    <message>
        <source>move program</source>
        <translation>перемещение программы</translation>
    </message>
    <message>
        <source>program settings</source>
        <translation>изменение настроек программы</translation>
    </message>
    <message>
        <source>primary settings</source>
        <translation>изменение главных настроек</translation>
    </message>
    <message>
        <source>fonts</source>
        <translation>изменение шрифтов</translation>
    </message>
    <message>
        <source>colors</source>
        <translation>изменение цветов</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>изменение картинок</translation>
    </message>
    <message>
        <source>music</source>
        <translation>изменение музыки</translation>
    </message>
</context>
<context>
    <name>CProgramEditor</name>
    <message>
        <source>No button of the menu has the action letter %1 that &quot;%2&quot; needs.
Give one in the Primary settings, then drop it again.</source>
        <translation>Ни у одной кнопки меню нет буквы действия %1, нужной для &quot;%2&quot;.
Задайте её в главных настройках и перетащите файл снова.</translation>
    </message>
    <message>
        <source>Browse for the folder</source>
        <translation>Выбрать каталог программы</translation>
    </message>
    <message>
        <source>Browse for the target of button %1</source>
        <translation>Выбрать файл для кнопки %1</translation>
    </message>
    <message>
        <source>No target for button %1</source>
        <translation>Нет файла для кнопки %1</translation>
    </message>
    <message>
        <source>Target of button %1</source>
        <translation>Файл для кнопки %1</translation>
    </message>
    <message>
        <source>Add message %1 to commentary 1</source>
        <translation>Добавить сообщение %1 в комментарий 1</translation>
    </message>
    <message>
        <source>Add message %1 to commentary 2</source>
        <translation>Добавить сообщение %1 в комментарий 2</translation>
    </message>
    <message>
        <source>Add a line break to commentary 1</source>
        <translation>Добавить перевод строки в комментарий 1</translation>
    </message>
    <message>
        <source>Add a line break to commentary 2</source>
        <translation>Добавить перевод строки в комментарий 2</translation>
    </message>
    <message>
        <source>Please enter &quot;Proect path to disk folders&quot; first!</source>
        <translation>Пожалуйста введите сначала путь для Вашего проекта</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Directory (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a file inside the folder &quot;%1&quot;.</source>
        <translation>Пожалуйста выберите файл внутри папки &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Please enter directory for current programm first.</source>
        <translation>Пожалуйста введите сначала папку для текущей программы.</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>message_wording</name>
    <message>
        <source>Please enter name of new section first!</source>
        <translation>Введите пожалуйста название нового раздела!</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter name of new programm first!</source>
        <translation>Введите пожалуйста название новой программы!</translation>
    </message>
    <message>
        <source>Please enter new section name!</source>
        <translation>Введите пожалуйста новое название раздела!</translation>
    </message>
    <message>
        <source>Please enter new program name!</source>
        <translation>Введите пожалуйста новое название программы!</translation>
    </message>
    <message>
        <source>Can not add section: a menu holds at most 100 sections.</source>
        <translation>Нельзя добавить раздел: в меню может быть не больше 100 разделов.</translation>
    </message>
    <message>
        <source>Can not add program: a section holds at most 100 programs.</source>
        <translation>Нельзя добавить программу: в разделе может быть не больше 100 программ.</translation>
    </message>
    <message>
        <source>Fail is modified. Save it?</source>
        <translation>Файл был изменен. Сохранить?</translation>
    </message>
    <message>
        <source>Ехit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Can not write file &quot;%1&quot;. The file was not changed.</source>
        <translation>Не удалось записать файл &quot;%1&quot;. Файл не изменен.</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; is missing or cannot be read. Nothing was opened.</source>
        <translation>Файл темы &quot;%1&quot; отсутствует или не читается. Ничего не открыто.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
</TS>
