<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CColorsDlg</name>
    <message>
        <source>Colors settings</source>
        <translation>Настройки цветов</translation>
    </message>
    <message>
        <source>Disk name Text</source>
        <translation>Имя диска (текст)</translation>
    </message>
    <message>
        <source>Window Bkg</source>
        <translation>Фон окна</translation>
    </message>
    <message>
        <source>Progs windows Text</source>
        <translation>Окна программ (текст)</translation>
    </message>
    <message>
        <source>Progs windows Bkg</source>
        <translation>Окна программ (фон)</translation>
    </message>
    <message>
        <source>Comment 1 Text</source>
        <translation>Комментарий 1 (текст)</translation>
    </message>
    <message>
        <source>Comment 1 Bkg</source>
        <translation>Комментарий 1 (фон)</translation>
    </message>
    <message>
        <source>Comment 2 Text</source>
        <translation>Комментарий 2 (текст)</translation>
    </message>
    <message>
        <source>Comment 2 Bkg</source>
        <translation>Комментарий 2 (фон)</translation>
    </message>
    <message>
        <source>Clock date</source>
        <translation>Часы (дата)</translation>
    </message>
    <message>
        <source>Clock time</source>
        <translation>Часы (время)</translation>
    </message>
    <message>
        <source>ButtonsText</source>
        <translation>Кнопки (текст)</translation>
    </message>
    <message>
        <source>Load theme</source>
        <translation>Загрузить тему</translation>
    </message>
    <message>
        <source>Save theme</source>
        <translation>Сохранить тему</translation>
    </message>
    <message>
        <source>Load defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить все</translation>
    </message>
    <message>
        <source>View palette</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Vexa theme files(*.thm);;Autorun confg files(*.inf);;All files (*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vexa theme files (*.thm)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Can not write file "%1". The file was not changed.</source>
        <translation>Не удалось записать файл "%1". Файл не изменен.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>%1: red</source>
        <translation>%1: красный</translation>
    </message>
    <message>
        <source>%1: green</source>
        <translation>%1: зелёный</translation>
    </message>
    <message>
        <source>%1: blue</source>
        <translation>%1: синий</translation>
    </message>
    <message>
        <source>Pick the colour of %1</source>
        <translation>Выбрать цвет: %1</translation>
    </message>
    <message>
        <source>%1: no colour</source>
        <translation>%1: нет цвета</translation>
    </message>
    <message>
        <source>%1: red %2, green %3, blue %4</source>
        <translation>%1: красный %2, зелёный %3, синий %4</translation>
    </message>
</context>
<context>
    <name>CFontsDlg</name>
    <message>
        <source>Fonts settings</source>
        <translation>Настройки шрифтов</translation>
    </message>
    <message>
        <source>Fonts names &amp;&amp; lengths</source>
        <translation>Имена и размеры шрифтов</translation>
    </message>
    <message>
        <source>Disk name big</source>
        <translation>Название диска</translation>
    </message>
    <message>
        <source>Disk name small</source>
        <translation>Дополнение к названию</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Progs windows</source>
        <translation>Окна программ</translation>
    </message>
    <message>
        <source>Clock Date</source>
        <translation>Часы (Дата)</translation>
    </message>
    <message>
        <source>Clock Time</source>
        <translation>Часы (Время)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1: size</source>
        <translation>%1: размер</translation>
    </message>
    <message>
        <source>Font for %1</source>
        <translation>Шрифт: %1</translation>
    </message>
</context>
<context>
    <name>CIconIdDlg</name>
    <message>
        <source>Icon %1</source>
        <translation>Иконка %1</translation>
    </message>
    <message>
        <source>Icon ids</source>
        <translation>Номера иконок</translation>
    </message>
</context>
<context>
    <name>CMusicDlg</name>
    <message>
        <source>Music settings</source>
        <translation>Настройки музыки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1: length</source>
        <translation>%1: длина</translation>
    </message>
    <message>
        <source>Browse for %1</source>
        <translation>Выбрать файл %1</translation>
    </message>
    <message>
        <source>Listen to %1</source>
        <translation>Прослушать %1</translation>
    </message>
    <message>
        <source>No background music</source>
        <translation>Без фоновой музыки</translation>
    </message>
</context>
<context>
    <name>CPicturesDlg</name>
    <message>
        <source>Pictures settings</source>
        <translation>Настройки картинок</translation>
    </message>
    <message>
        <source>sec  (max. 30)</source>
        <translation>сек  (max. 30)</translation>
    </message>
    <message>
        <source>Starting picture</source>
        <translation>Заставка</translation>
    </message>
    <message>
        <source>Logotip</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Screen shot time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Browse for the starting picture</source>
        <translation>Выбрать файл заставки</translation>
    </message>
    <message>
        <source>Browse for the logotip</source>
        <translation>Выбрать файл логотипа</translation>
    </message>
    <message>
        <source>No starting picture</source>
        <translation>Без заставки</translation>
    </message>
    <message>
        <source>No logotip</source>
        <translation>Без логотипа</translation>
    </message>
    <message>
        <source>Starting picture preview</source>
        <translation>Заставка (просмотр)</translation>
    </message>
    <message>
        <source>Logotip preview</source>
        <translation>Логотип (просмотр)</translation>
    </message>
</context>
<context>
    <name>CPrimarySettingsDlg</name>
    <message>
        <source>Primary settings</source>
        <translation>Главные настройки</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Disk header</source>
        <translation>Заголовок окна</translation>
    </message>
    <message>
        <source>Disk name big</source>
        <translation>Название диска</translation>
    </message>
    <message>
        <source>Disk name small</source>
        <translation>Дополнение к названию</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Select Section Num</source>
        <translation>Открытый раздел по умолчанию</translation>
    </message>
    <message>
        <source>Fast Exit</source>
        <translation>Быстрый выход</translation>
    </message>
    <message>
        <source>Double comment</source>
        <translation>Два окна комментариев</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно программы</translation>
    </message>
    <message>
        <source>Main window X,Y (pixels)</source>
        <translation>Главное окно по XY (в пикселях)</translation>
    </message>
    <message>
        <source>Welcome window X,Y (pixels)</source>
        <translation>Окно приглашения по XY (в пикселях)</translation>
    </message>
    <message>
        <source>Comment window Y (pixels)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start in full screen</source>
        <translation>Запуск в полный экран</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>Exit message</source>
        <translation>Сообщение выхода</translation>
    </message>
    <message>
        <source>In exit message string put the message first and the ' , ' 
 symbol and message header name last</source>
        <translation>В строке сообщений сначала введите само сообщение, затем знак ' , ' и название заголовка окна сообщения</translation>
    </message>
    <message>
        <source>Macros message</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Buttons</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Имена</translation>
    </message>
    <message>
        <source>Btn 1</source>
        <translation>Кн. 1</translation>
    </message>
    <message>
        <source>Btn 2</source>
        <translation>Кн. 2</translation>
    </message>
    <message>
        <source>Btn 3</source>
        <translation>Кн. 3</translation>
    </message>
    <message>
        <source>Btn 4</source>
        <translation>Кн. 4</translation>
    </message>
    <message>
        <source>Btn 5</source>
        <translation>Кн. 5</translation>
    </message>
    <message>
        <source>Btn 6</source>
        <translation>Кн. 6</translation>
    </message>
    <message>
        <source>Btn 7</source>
        <translation>Кн. 7</translation>
    </message>
    <message>
        <source>Btn 8</source>
        <translation>Кн. 8</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Иконки</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Open Dir</source>
        <translation>В папку</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Pic</source>
        <translation>Скр.Ш.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>View ID</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Flat buttons</source>
        <translation>Плоские кнопки</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Welcome OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Welcome CANCEL</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Buttons XY</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Buttons Y interval</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exit btn interval (coef)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Buttons Style</source>
        <translation>Кнопки (стиль)</translation>
    </message>
    <message>
        <source>Welcome window</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File name / N</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Window header</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Window function</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>License</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Window XY size format false !
True is: xxxx,xxxx</source>
        <translation>Непрафильный формат размера главного окна !
Правильно так: xxxx,xxxx</translation>
    </message>
    <message>
        <source>Welcome XY size format false !
True is: xxxx,xxxx</source>
        <translation>Непрафильный формат размера окна приглашения !
Правильно так: xxxx,xxxx</translation>
    </message>
    <message>
        <source>Buttons XY size format false !
True is: xxxx,xxxx</source>
        <translation>Непрафильный формат размера кнопок !
Правильно так: xxxx,xxxx</translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 in use</source>
        <translation>%1 используется</translation>
    </message>
    <message>
        <source>%1 icon</source>
        <translation>%1: иконка</translation>
    </message>
    <message>
        <source>%1 function</source>
        <translation>%1: функция</translation>
    </message>
    <message>
        <source>Previous macro message</source>
        <translation>Предыдущее сообщение</translation>
    </message>
    <message>
        <source>Next macro message</source>
        <translation>Следующее сообщение</translation>
    </message>
    <message>
        <source>Next button style</source>
        <translation>Следующий стиль кнопок</translation>
    </message>
    <message>
        <source>Show the Max and Min buttons</source>
        <translation>Показывать кнопки Max и Min</translation>
    </message>
    <message>
        <source>No welcome window</source>
        <translation>Без окна приглашения</translation>
    </message>
    <message>
        <source>An empty name makes the menu show &quot;Can not open file&quot; at every start; N shows no welcome window.</source>
        <translation>С пустым именем меню при каждом запуске показывает «Can not open file»; N — без окна приглашения.</translation>
    </message>
    <message>
        <source>Macro message number</source>
        <translation>Номер сообщения</translation>
    </message>
</context>
<context>
    <name>dialog_validation</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Введите не более %1 символов.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введите целое число.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>The file "%1" is not inside the project folder "%2".
Please choose a file inside it.</source>
        <translation>Файл "%1" лежит вне папки проекта "%2".
Выберите файл внутри нее.</translation>
    </message>
</context>
</TS>
