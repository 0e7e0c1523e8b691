https://tablora.example/games/tri-peaks-tales	{base}/img/setting_tripeaks.png
